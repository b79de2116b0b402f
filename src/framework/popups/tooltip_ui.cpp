/*
 * Opens one panel of the requested size near the last press and closes those of other sizes.
 * OnUpdate keeps recording the press position that Open later uses, and the close button is active
 * only while a tooltip is open.
 */
#include "framework/popups/tooltip_ui.h"

#include "engine/input/input.h"

void TooltipPanel::Open(const std::string& title, const std::string& content) {
  Owner().SetActive(true);
  tmpTitle->SetText(title);
  tmpContent->SetText(content);
}

void TooltipPanel::MoveTo(bool isBelow, Vec3 worldPos) {
  constexpr float kClearance = 50;
  Vec3 position = Position();
  // With a press at y = 400, the panel goes to 350 when below and to 450 otherwise; x and z stay.
  position.y = worldPos.y + (isBelow ? -kClearance : kClearance);
  Owner().SetPosition(position);
}

void TooltipUI::OnCreate() {
  PersistAsOnlyInstance();
  // Closed panels are inactive, so the search has to include them.
  tooltips = Owner().GetAllInChildren<TooltipPanel>(Inactive::Include);
  btnClose = Owner().GetInChildren<Button>(Inactive::Include);
  btnClose->onClick.Add(this, [this] { Close(); });
}

void TooltipUI::OnUpdate() {
  // A tooltip opens where the player last pressed, which is mostly on the UI.
  if (Input::UiPointer().pressed) lastMousePos = {Input::UiPointer().position, 0};
}

void TooltipUI::Open(const std::string& content, const std::string& title, bool isBelow, TooltipType type) {
  btnClose->Owner().SetActive(true);
  bool opened = false;
  for (const auto& panel : tooltips) {
    if (panel->type != type) {
      panel->Close();
    } else if (!std::exchange(opened, true)) {
      panel->Open(title, content);
      panel->MoveTo(isBelow, lastMousePos);
    }
  }
}

void TooltipUI::Close() {
  btnClose->Owner().SetActive(false);
  for (const auto& panel : tooltips) panel->Close();
}
