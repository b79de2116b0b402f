/*
 * Both stacks hold titles rather than popups, so each open or close looks the popup up again in
 * basePopups. OpenScreen closes the last screen, unwinds the popups from the top down, then
 * records and shows the new one. The last entry of stackScreen is the current screen.
 */
#include "framework/popups/ui_manager.h"

namespace Game::UI {

void UIManager::OnCreate() {
  for (const auto& popup : basePopups) popup->Close();
}

void UIManager::OnStart() {
  Init();
  if (!defaultPopupTitle.empty()) OpenScreen(defaultPopupTitle);
}

void UIManager::Init() {
  for (const auto& popup : basePopups) popup->Init(this);
}

void UIManager::OpenScreen(const std::string& popupTitle) {
  if (!stackScreen.empty() && stackScreen.back().find_first_not_of(" \t\r\n") != std::string::npos)
    Close(stackScreen.back());
  while (!stackPopup.empty()) PopupBack();
  stackScreen.push_back(popupTitle);
  Open(popupTitle);
}

void UIManager::OpenPopup(const std::string& popupTitle) {
  stackPopup.push_back(popupTitle);
  Open(popupTitle);
}

void UIManager::PopupBack() {
  if (stackPopup.empty()) return;
  // Moved out first, because the pop destroys the string that back() refers to.
  const std::string title = std::move(stackPopup.back());
  stackPopup.pop_back();
  Close(title);
}

Ref<BasePopup> UIManager::Titled(const std::string& title) const {
  const auto popup = std::ranges::find_if(basePopups, [&](const auto& candidate) { return candidate->title == title; });
  // The first match wins when two popups share a title.
  return popup == basePopups.end() ? nullptr : *popup;
}

void UIManager::Open(const std::string& title) const {
  if (const auto popup = Titled(title)) {
    popup->Owner().SetLastSibling();
    popup->Open();
  }
}

void UIManager::Close(const std::string& title) const {
  if (const auto popup = Titled(title)) popup->Close();
}

}  // namespace Game::UI
