/*
 * Pairs child buttons with actions by position up to the shorter list: with three buttons and two
 * actions, the third gets none.
 */
#include "framework/lists/toggle_group_button.h"

namespace MyLib::UI {

void ToggleGroupButton::Init(std::vector<Action> actions) {
  _actions = std::move(actions);
  _isInit = true;
  InitButton();
}

void ToggleGroupButton::InitButton() {
  _buttons = Owner().GetAllInChildren<Button>();
  for (size_t i = 0; i < std::min(_buttons.size(), _actions.size()); ++i) {
    if (_actions[i]) _buttons[i]->onClick.Add(this, _actions[i]);
  }
}

}  // namespace MyLib::UI
