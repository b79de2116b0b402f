#pragma once

#include "data/config/game_static_value.h"
#include "engine/ui/button.h"
#include "framework/popups/game_popup.h"
#include "framework/transition/my_transition.h"

// The panel that celebrates a beaten boss. Its hooks follow its object's being shown and hidden.
class ChapterCompletePopup : public Component, public IGamePopup {
  void OnCreate() override {
    btnStay->onClick.Add(this, [this] { Owner().SetActive(false); });
    btnLeave->onClick.Add(this, [] { MyTransition::Instance().LoadScene(GameStaticValue::STR_HOME_SCENE); });
  }
  void OnEnable() override { OnOpen(); }
  void OnDisable() override { OnClose(); }

  // Back to the map, for what is left on it, or on to the lobby.
  Ref<Button> btnStay, btnLeave;

  FIELDS(ChapterCompletePopup, btnStay, btnLeave)
};
