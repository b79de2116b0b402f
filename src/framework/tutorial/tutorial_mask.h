#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace Quillmoor::Extension {

// Makes the image on its object swallow every touch but those in the hole.
class TutorialMask : public Component, public HitFilter {
 public:
  bool AllowsHit(Vec2 screenPoint) const override { return !maskRect || !maskRect->Contains(screenPoint); }

 private:
  Ref<Rect> maskRect;

  FIELDS(TutorialMask, maskRect)
};

}  // namespace Quillmoor::Extension

namespace Quillmoor::Lobby::Tutorial {

// On the hole. The target may be in the UI or in the world.
class MaskTarget : public Component {
 public:
  void SetTarget(Ref<Object> object) { target = object; }
  void Snap();

 private:
  Ref<Object> target;

  FIELDS(MaskTarget, target)
};

// Stays at its target, plus an offset in pixels.
class TutorialArrow : public Component {
 public:
  void Snap();

  Ref<Object> target;
  Vec3 offset{};

 private:
  void OnFixedUpdate() override { Snap(); }

  FIELDS(TutorialArrow, target, offset)
};

}  // namespace Quillmoor::Lobby::Tutorial
