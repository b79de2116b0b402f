/*
 * On enabling and then in every late update, finds the step's anchor, works out whether the player
 * can see and press it, and shows, hides or moves the step's parts to suit. One hit test below the
 * tutorial's canvas feeds both the covered and the dead-button checks. When the player has no way
 * on, control goes to TutorialController::Next.
 */
#include "framework/tutorial/tutorial_focus.h"

#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "framework/tutorial/tutorial_controller.h"

namespace {

// Real seconds: longer than any screen takes to slide in.
constexpr float kDeadButtonPatience = 2;
// A press that only brings up an alert has been refused.
constexpr int kMostRefusals = 2;

Vec2 PixelSizeOf(const TutorialAnchor& anchor) {
  if (anchor.Owner().GetInParents<Canvas>()) return Rect::ScreenBoundsOf(anchor.Owner()).Size();
  // A world size of 2 at 100 pixels a unit gives 200 pixels.
  return anchor.worldSize * glm::length(Camera::Main()->ToScreen().x);
}

// What a tap through the tutorial's hole would land on, or null.
Ref<Object> HitBelow(const Canvas& tutorial, const TutorialAnchor& anchor) {
  for (const Ref<Object>& hit : Ui::HitTestAll(anchor.Position())) {
    if (hit->GetInParents<Canvas>()->order < tutorial.order) return hit;
  }
  return nullptr;
}

// Whether that is a screen between the anchor's canvas and the tutorial's.
bool IsCovered(const TutorialAnchor& anchor, const Ref<Object>& hit) {
  const Ref<Canvas> home = anchor.Owner().GetInParents<Canvas>();
  // An anchor in the world has no canvas, so it never counts as covered.
  if (!home || !hit) return false;
  const Ref<Canvas> canvas = hit->GetInParents<Canvas>();
  // Another canvas of equal order counts as covering too.
  return canvas != home && canvas->order >= home->order;
}

bool IsUnderAlert(const Canvas& tutorial, const TutorialAnchor& anchor) {
  const Ref<Object> hit = Ui::HitTest(anchor.Position());
  return hit && hit->GetInParents<Canvas>()->order > tutorial.order;
}

bool IsDeadButton(const TutorialAnchor& anchor, const Ref<Object>& hit) {
  const Ref<Button> button = anchor.Owner().Get<Button>();
  // An anchor without a button of its own is never dead, however long the step lasts.
  return button && (!button->interactable || !hit || hit->GetInParents<Button>() != button);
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
  const Ref<Object> hit = target ? HitBelow(*canvas, *target) : nullptr;
  const bool covered = target && IsCovered(*target, hit);
  const bool reachable = target && !covered;
  const bool underAlert = target && IsUnderAlert(*canvas, *target);
  // Counts only the frame in which an alert appears, so one that stays up for many frames is a
  // single refusal.
  if (!std::exchange(wasUnderAlert, underAlert) && underAlert) ++refusals;
  if (mask) mask->SetActive(reachable);
  if (arrow) arrow->Owner().SetActive(reachable);
  // With no anchor found, the words stay up although the mask and arrow are off.
  if (speech) speech->SetActive(!covered);
  // One frame in which the button works, or is out of reach, starts the count again.
  deadFor = reachable && IsDeadButton(*target, hit) ? deadFor + Time::RealDelta() : 0;
  if (deadFor > kDeadButtonPatience || refusals == kMostRefusals) return TutorialController::Instance().Next();
  if (!reachable) return;

  if (hole) {
    // With 200 pixels, 2 pixels a unit and padding 16, the hole is 116 units wide.
    hole->Owner().Get<Rect>()->size = PixelSizeOf(*target) / canvas->PixelsPerUnit() + padding;
    hole->SetTarget(&target->Owner());
    hole->Snap();
  }
  if (arrow) {
    arrow->target = &target->Owner();
    arrow->Snap();
  }
}
