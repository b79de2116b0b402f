/*
 * Places the mask's hole and the arrow on their target in screen pixels. Without a target, both
 * stay where they are.
 */
#include "framework/tutorial/tutorial_mask.h"

#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"

namespace Quillmoor::Lobby::Tutorial {
namespace {

Vec3 ScreenPointOf(const Object& target) {
  // The bounds' centre serves wherever the pivot lies.
  if (target.GetInParents<Canvas>()) return {Rect::ScreenBoundsOf(target).Center(), 0};
  return {Camera::Main()->WorldToScreen(target.Position()), 0};
}

}  // namespace

void MaskTarget::Snap() {
  if (target) Owner().SetPosition(ScreenPointOf(*target));
}

void TutorialArrow::Snap() {
  if (target) Owner().SetPosition(ScreenPointOf(*target) + offset);
}

}  // namespace Quillmoor::Lobby::Tutorial
