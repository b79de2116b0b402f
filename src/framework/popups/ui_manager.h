#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/popups/base_popup.h"

namespace Game::UI {

// Switches between a fixed set of screens, with a stack of popups over the current one.
// A title that no popup has opens and closes nothing.
class UIManager : public Singleton<UIManager>, public IManagerUI {
 public:
  void Init();
  // Closes the current screen and every popup first.
  void OpenScreen(const std::string& popupTitle) override;
  void OpenPopup(const std::string& popupTitle) override;
  void PopupBack() override;

 private:
  void OnCreate() override;
  void OnStart() override;
  Ref<BasePopup> Titled(const std::string& title) const;
  void Open(const std::string& title) const;
  void Close(const std::string& title) const;

  std::vector<Ref<BasePopup>> basePopups;
  std::string defaultPopupTitle;
  std::vector<std::string> stackScreen, stackPopup;

  FIELDS(UIManager, basePopups, defaultPopupTitle, kInspectOnly, stackScreen, stackPopup)
};

}  // namespace Game::UI
