#pragma once

#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"
#include "lobby/idle/afk_view_panel.h"

// The idle rewards popup. Its contents are the AFKViewPanel on the same object.
class AFKManagerPopup : public Singleton<AFKManagerPopup>, public IGamePopup {
 public:
  void Open();
  void Close();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<AFKViewPanel> viewPanel;
  Ref<Object> goMain;
  Ref<Button> btnClose;

  FIELDS(AFKManagerPopup, goMain, btnClose, kInspectOnly, viewPanel)
};
