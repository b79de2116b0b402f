#pragma once

#include "data/rewards/boxes.h"
#include "engine/core/object.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"

// A count and an icon, in the world.
class RequireShower : public Component {
 public:
  static constexpr const char* STR_X = "x";

  void Init(const ConsumableBoxData& box);

 private:
  Ref<Text> txtRequireCount;
  Ref<SpriteRenderer> _renderer;

  FIELDS(RequireShower, txtRequireCount, _renderer)
};

// Labels the activity on its object with the first box of its price, if it has one.
class ShowActivityRequireResource : public Component {
  void OnStart() override;

  Ref<RequireShower> templateShower;

  FIELDS(ShowActivityRequireResource, templateShower)
};
