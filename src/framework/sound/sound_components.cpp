/*
 * Each component passes its clips to the shared SoundController, either at its start or from an
 * event on its object.
 */
#include "framework/sound/sound_components.h"

#include "framework/sound/sound_controller.h"

namespace {

// The clip is fixed when the listener is added, but the controller is looked up at each call.
Action Playing(const AudioClip* clip) {
  return [clip] { SoundController::Instance().PlaySound(clip); };
}

}  // namespace

void ButtonSound::OnStart() {
  _btn = Owner().Get<Button>();
  if (_btn) _btn->onClick.Add(this, Playing(clip));
}

void MusicBG::OnStart() { SoundController::Instance().PlayMusic(musicClip); }

void PopupSound::OnCreate() {
  gamePopup = Owner().Get<IGamePopup>();
  if (!gamePopup) return;
  gamePopup->OnOpen.Add(this, Playing(clipOpen));
  gamePopup->OnClose.Add(this, Playing(clipClose));
}
