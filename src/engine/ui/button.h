#pragma once

#include "engine/ui/group.h"

// Clicked by a press and a release on its box or on anything below it. It only looks smaller while it is
// pressed, so its object's scale stays free for tweens.
class Button : public Component, public HitArea, public LookModifier {
 public:
  // However small it is drawn, the finger gets this many canvas units each way.
  static constexpr float kLeastHitSize = 64;

  Signal<> onClick;
  // Otherwise it is dimmed, and swallows presses without a click.
  bool interactable = true;
  // Off for a button that should not move, such as the shade behind a popup.
  bool dips = true;

  bool Covers(Vec2 localPoint) const override;
  void Modify(Look& look) const override;

  // For the pointer.
  void SetPressed(bool pressed);

 private:
  void OnDisable() override;
  // From 0 at rest to 1 fully down.
  float Dip() const;

  bool pressed_ = false;
  float dipAtChange_ = 0;
  float changedAt_ = 0;

  FIELDS(Button, interactable, dips)
};
