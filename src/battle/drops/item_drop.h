#pragma once

#include "data/rewards/boxes.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text.h"
#include "framework/popups/toast_ui.h"

// One entry of the drop table.
struct DropData {
  // Its weight.
  int pointDrop = 0;
  ConsumableBoxData boxData;

  FIELDS(DropData, pointDrop, boxData)
};

// Loot on the field. It pays as it falls, and again if it is tapped before it fades.
class ItemDrop : public Component {
 public:
  // Its bonus is told on `notice`.
  void Init(const DropData& dropData, Vec3 pos, ToastUI& notice);
  // Only the first counts. One in ten pays twice.
  void Click();

 private:
  static constexpr const char* STR_X = "x";
  static constexpr const char* STR_Reward_3 = "<color=\"yellow\">X3 Reward !!!</color>";
  static constexpr const char* STR_Reward_2 = "X2 Reward !?!";
  static constexpr float droppingTime = 0.5f;

  void Grant() const;
  void FadeAway();

  float lifeTime = 3;
  Ref<SpriteRenderer> iconRenderer;
  Ref<Text> tmp;
  DropData _dropData;
  bool isClicked = false;
  Ref<ToastUI> notice_;

  FIELDS(ItemDrop, lifeTime, iconRenderer, tmp, kInspectOnly, _dropData, isClicked)
};
