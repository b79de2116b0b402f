#pragma once

#include <string>

#include "engine/core/object.h"

class IManagerUI {
 public:
  virtual ~IManagerUI() = default;
  virtual void OpenScreen(const std::string& popupTitle) = 0;
  virtual void OpenPopup(const std::string& popupTitle) = 0;
  virtual void PopupBack() = 0;
};

// A screen or popup that a manager finds by its title.
class BasePopup : public Component {
 public:
  virtual void Init(IManagerUI* owner) { manager = owner; }
  virtual void Open() { Owner().SetActive(true); }
  virtual void Close() {
    if (!isStaticScreen) Owner().SetActive(false);
  }

  std::string title;
  // Never closes.
  bool isStaticScreen = false;

 protected:
  Ref<IManagerUI> manager;

  FIELDS(BasePopup, title, isStaticScreen)
};
