/*
 * Slides the shop's panels in one after another and out all together. The tweens carry this
 * component's id, so Open and Close can each cancel what the other left running.
 */
#include "lobby/shop/shop_panel.h"

#include "engine/animation/tween.h"
#include "lobby/hub/footer_visuals.h"

namespace {

constexpr float kFirstShift = 1200;
constexpr float kOpenX = 360;
constexpr float kClosedX = 1000;
constexpr float kSlideInSeconds = 0.45f;
constexpr float kSlideOutSeconds = 0.35f;
constexpr float kSecondsBetweenPanels = 0.2f;

}  // namespace

void ShopPanel::Open() {
  Tweens::Kill(Id());
  for (size_t i = 0; i < goPanels.size(); ++i) {
    // Panels 0, 1 and 2 start at 0, 0.2 and 0.4 seconds, so the third arrives after 0.85.
    Tweens::LocalMove(*goPanels[i], Axis::X, kOpenX, kSlideInSeconds)
        .Delay(kSecondsBetweenPanels * static_cast<float>(i))
        .Id(Id());
  }
  screenFooterVisual->Show();
  goBg->SetActive(true);
  goMain->SetActive(true);
  PopupOpen();
}

void ShopPanel::Close() {
  // A panel that still waits for its turn must not slide in behind the others' backs.
  Tweens::Kill(Id());
  for (const auto& panel : goPanels) Tweens::LocalMove(*panel, Axis::X, kClosedX, kSlideOutSeconds).Id(Id());
  // The background and content are switched off in the callback, not at once, so the slide out can
  // still be seen.
  screenFooterVisual->Hide([this] {
    goBg->SetActive(false);
    goMain->SetActive(false);
  });
  PopupClose();
}

void ShopPanel::OnCreate() {
  btnClose->onClick.Add(this, [this] { Close(); });
}

void ShopPanel::OnStart() {
  // Adds to each panel's own position, whereas the open and closed values are fixed targets.
  for (const auto& panel : goPanels) panel->localPosition.x += kFirstShift;
}

void ShopPanel::Describe(FieldList& fieldList) {
  Component::Describe(fieldList);
  // Names and arguments are listed in the same order; keep them in step.
  fieldList.Add("goBg, goMain, btnClose, screenFooterVisual, goPanels", goBg, goMain, btnClose, screenFooterVisual,
                goPanels);
}
