/*
 * Widens the area that a small button can be hit on, and draws a button smaller while it is held.
 * SetPressed stores the time and depth at each change, and Dip works out the present depth from
 * these, so nothing has to run every frame.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/ui/rect.h"

namespace {

constexpr float kDipSeconds = 0.07f;
// In canvas units off the longer side, so that a wide row moves no more than a small button.
constexpr float kDipDepth = 12;
constexpr float kDeepestDip = 0.1f;
constexpr Color kDimmed{0.58f, 0.56f, 0.64f};

}  // namespace

bool Button::Covers(Vec2 localPoint) const {
  const Bounds box = Rect::BoxOf(Owner());
  const Vec2 reach = Vec2(std::max(box.Size().x, kLeastHitSize), std::max(box.Size().y, kLeastHitSize)) * 0.5f;
  return Bounds{box.Center() - reach, box.Center() + reach}.Contains(localPoint);
}

void Button::Modify(Look& look) const {
  if (!interactable) look.tint = look.tint * kDimmed;
  const float dip = dips ? Dip() : 0;
  if (dip == 0) return;
  const Bounds box = Rect::BoxOf(Owner());
  // A button 240 long shrinks by 12 / 240 = 5%; one 60 long would shrink by 20%, but is held to
  // 10%.
  const float shrink = dip * std::min(kDipDepth / std::max(box.Size().x, box.Size().y), kDeepestDip);
  look.toScreen = look.toScreen * Affine::From(box.Center() * shrink, 0, Vec2(1 - shrink));
}

float Button::Dip() const {
  const float travelled = (Time::Real() - changedAt_) / kDipSeconds;
  return Clamp01(dipAtChange_ + (pressed_ ? travelled : -travelled));
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  // Dip reads the old state, so it must run before the next two lines. A release at half depth
  // then rises from 0.5.
  dipAtChange_ = Dip();
  changedAt_ = Time::Real();
  pressed_ = pressed;
}

void Button::OnDisable() {
  pressed_ = false;
  dipAtChange_ = 0;
}
