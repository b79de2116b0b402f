/*
 * Shows one puff at a given position, shrinks it to nothing and then runs the callback.
 */
#include "campaign/fog/cloud_element.h"

#include "engine/animation/tween.h"

void CloudElement::Execute(const Action& action, const std::vector<std::any>& data) {
  ElementBase::Execute(action, data);
  Animate(std::any_cast<Vec3>(data.at(0)), action);
}

void CloudElement::Animate(Vec3 position, const Action& callback) {
  constexpr float kShrinkSeconds = 0.66f;
  // A puff that is used again still has the zero scale of its last run.
  Owner().localScale = originScale;
  Owner().SetPosition(position);
  Tweens::Scale(Owner(), 0.f, kShrinkSeconds).OnComplete(this, callback);
}
