#pragma once

#include "engine/ui/button.h"
#include "framework/popups/game_popup.h"

// The panel that celebrates a beaten boss. Its hooks follow its object's being shown and hidden.
class ChapterCompletePopup : public Component, public IGamePopup {
  void OnCreate() override;
  void OnEnable() override { OnOpen(); }
  void OnDisable() override { OnClose(); }
  void OnLateUpdate() override;

  // Back to the map, for what is left on it, or on to the lobby.
  Ref<Button> btnStay, btnLeave;
  // Kept out of sight until the boss has had his last words.
  Ref<Object> goPanel;

  FIELDS(ChapterCompletePopup, btnStay, btnLeave, goPanel)
};
