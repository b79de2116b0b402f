/*
 * Switches the idle rewards popup on and off, filling the panel before the popup opens; the close
 * handler lives only while the popup is enabled.
 */
#include "lobby/idle/afk_manager_popup.h"

void AFKManagerPopup::OnCreate() { viewPanel = Owner().Get<AFKViewPanel>(); }

void AFKManagerPopup::OnEnable() {
  btnClose->onClick.Add(this, [this] { Close(); });
}

void AFKManagerPopup::OnDisable() {
  if (btnClose) btnClose->onClick.Clear();
}

void AFKManagerPopup::Open() {
  goMain->SetActive(true);
  viewPanel->InitUI();
  PopupOpen();
}

void AFKManagerPopup::Close() {
  goMain->SetActive(false);
  PopupClose();
}
