#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace MyLib::UI {

// Binds the active buttons below it, in order, to a list of actions. It keeps no selection.
class ToggleGroupButton : public Component {
 public:
  void Init(std::vector<Action> actions);
  void InitButton();

 private:
  std::vector<Action> _actions;
  bool _isInit = false;
  std::vector<Ref<Button>> _buttons;

  FIELDS(ToggleGroupButton, kInspectOnly, _isInit, _buttons)
};

}  // namespace MyLib::UI
