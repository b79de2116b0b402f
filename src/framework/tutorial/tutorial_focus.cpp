#include "framework/tutorial/tutorial_focus.h"

#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"

namespace {

Vec2 PixelSizeOf(const TutorialAnchor& anchor) {
  if (anchor.Owner().GetInParents<Canvas>()) return Rect::ScreenBoundsOf(anchor.Owner()).Size();
  return anchor.worldSize * glm::length(Camera::Main()->ToScreen().x);
}

}  // namespace

Ref<TutorialAnchor> TutorialAnchor::Find(const std::string& key) {
  for (const auto& anchor : FindAll<TutorialAnchor>()) {
    if (anchor->key == key && anchor->IsEnabled()) return anchor;
  }
  return nullptr;
}

void TutorialFocus::Follow() {
  const Ref<TutorialAnchor> target = TutorialAnchor::Find(anchor);
  if (mask) mask->SetActive(static_cast<bool>(target));
  if (arrow) arrow->Owner().SetActive(static_cast<bool>(target));
  if (!target) return;

  if (hole) {
    hole->Owner().Get<Rect>()->size = PixelSizeOf(*target) / Owner().GetInParents<Canvas>()->PixelsPerUnit() + padding;
    hole->SetTarget(&target->Owner());
    hole->Snap();
  }
  if (arrow) {
    arrow->target = &target->Owner();
    arrow->Snap();
  }
}
