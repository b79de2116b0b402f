/*
 * Connects the settings buttons to the language and sound services and mirrors their state. Each
 * change goes to the service first, and the highlights or buttons are then redrawn from what the
 * service reports, so the popup has no copy that could drift.
 */
#include "lobby/settings/setting_popup.h"

#include "engine/words/words.h"
#include "framework/popups/ui_helper.h"
#include "framework/sound/sound_controller.h"

void SettingPopup::OnCreate() {
  if (!goMain) return;
  goMain->SetActive(false);
  btnClose->onClick.Add(this, [this] { OnClickClose(); });
  btnEngLang->onClick.Add(this, [this] { OnClickEngLang(); });
  btnViLang->onClick.Add(this, [this] { OnClickViLang(); });
  btnSoundOn->onClick.Add(this, [this] { OnClickSoundOn(); });
  btnSoundOff->onClick.Add(this, [this] { OnClickSoundOff(); });
  btnMusicOn->onClick.Add(this, [this] { OnClickMusicOn(); });
  btnMusicOff->onClick.Add(this, [this] { OnClickMusicOff(); });
  UpdateHL();
  UpdateStateButton();
}

void SettingPopup::Open() {
  UIHelper::ZoomIn(*goMain);
  PopupOpen();
}

void SettingPopup::OnClickClose() {
  UIHelper::ZoomOut(*goMain);
  PopupClose();
}

void SettingPopup::ChooseLanguage(const char* language) {
  // An unavailable language leaves both the current choice and the highlight as they were.
  if (!Words::HasLanguage(language)) return;
  Words::SetLanguage(language);
  UpdateHL();
}

void SettingPopup::SetSoundVolume(float volume) {
  SoundController::Instance().ChangeSoundVolume(volume);
  UpdateStateButton();
}

void SettingPopup::SetMusicVolume(float volume) {
  SoundController::Instance().ChangeMusicVolume(volume);
  UpdateStateButton();
}

// Compares with the short codes "en" and "vi", not with the names that ChooseLanguage is given.
void SettingPopup::UpdateHL() {
  imgHlEng->SetEnabled(Words::Language() == "en");
  imgHlVi->SetEnabled(Words::Language() == "vi");
}

void SettingPopup::UpdateStateButton() {
  const SoundController& sound = SoundController::Instance();
  // The On button shows while sound is off, and the Off button while it is on; music follows the
  // same rule.
  btnSoundOn->Owner().SetActive(!sound.EnableSound());
  btnSoundOff->Owner().SetActive(sound.EnableSound());
  btnMusicOn->Owner().SetActive(!sound.EnableMusic());
  btnMusicOff->Owner().SetActive(sound.EnableMusic());
}
