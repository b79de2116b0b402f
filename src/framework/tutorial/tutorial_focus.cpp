#include "framework/tutorial/tutorial_focus.h"

#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace {

Vec2 PixelSizeOf(const TutorialAnchor& anchor) {
  if (anchor.Owner().GetInParents<Canvas>()) return Rect::ScreenBoundsOf(anchor.Owner()).Size();
  return anchor.worldSize * glm::length(Camera::Main()->ToScreen().x);
}

// Whether a screen between the anchor's canvas and the tutorial's would take a tap meant for the anchor.
bool IsCovered(const TutorialAnchor& anchor, const Canvas& tutorial) {
  const Ref<Canvas> home = anchor.Owner().GetInParents<Canvas>();
  if (!home) return false;
  for (const Ref<Object>& hit : Ui::HitTestAll(anchor.Position())) {
    const Ref<Canvas> canvas = hit->GetInParents<Canvas>();
    if (canvas->order < tutorial.order) return canvas != home && canvas->order >= home->order;
  }
  return false;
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
  const Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
  const bool covered = target && IsCovered(*target, *canvas);
  const bool reachable = target && !covered;
  if (mask) mask->SetActive(reachable);
  if (arrow) arrow->Owner().SetActive(reachable);
  if (speech) speech->SetActive(!covered);
  if (!reachable) return;

  if (hole) {
    hole->Owner().Get<Rect>()->size = PixelSizeOf(*target) / canvas->PixelsPerUnit() + padding;
    hole->SetTarget(&target->Owner());
    hole->Snap();
  }
  if (arrow) {
    arrow->target = &target->Owner();
    arrow->Snap();
  }
}
