/*
 * Declares a settings popup whose button handlers are thin wrappers: language presses meet in
 * ChooseLanguage, volume presses in SetSoundVolume and SetMusicVolume. Those three change the
 * setting and then refresh the matching controls.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"

// Sound, music and language. It keeps nothing itself.
class SettingPopup : public Singleton<SettingPopup>, public IGamePopup {
 public:
  // These names are passed to Words to look up and set a language.
  static constexpr char STR_English[] = "English";
  static constexpr char STR_Vietnamese[] = "Vietnamese";

  void Open();

 private:
  void OnCreate() override;

  void OnClickClose();
  void OnClickEngLang() { ChooseLanguage(STR_English); }
  void OnClickViLang() { ChooseLanguage(STR_Vietnamese); }
  // Volume serves as a switch here: 1 turns the sound on and 0 turns it off, with no level
  // between.
  void OnClickSoundOn() { SetSoundVolume(1); }
  void OnClickSoundOff() { SetSoundVolume(0); }
  void OnClickMusicOn() { SetMusicVolume(1); }
  void OnClickMusicOff() { SetMusicVolume(0); }

  void ChooseLanguage(const char* language);
  void SetSoundVolume(float volume);
  void SetMusicVolume(float volume);
  void UpdateHL();
  // Of each pair of buttons, shows the one that would change something.
  void UpdateStateButton();

  Ref<Object> goMain;
  Ref<Button> btnClose, btnEngLang, btnViLang, btnSoundOn, btnSoundOff, btnMusicOn, btnMusicOff;
  Ref<Image> imgHlEng, imgHlVi;

  FIELDS(SettingPopup, goMain, btnClose, btnEngLang, btnViLang, btnSoundOn, btnSoundOff, btnMusicOn, btnMusicOff,
         imgHlEng, imgHlVi)
};
