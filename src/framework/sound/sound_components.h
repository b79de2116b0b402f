#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "framework/popups/game_popup.h"

// Plays a clip whenever the button on its object is clicked.
class ButtonSound : public Component {
  void OnStart() override;

  const AudioClip* clip = nullptr;
  Ref<Button> _btn;

  FIELDS(ButtonSound, clip)
};

// A scene's music.
class MusicBG : public Component {
  void OnStart() override;

  const AudioClip* musicClip = nullptr;

  FIELDS(MusicBG, musicClip)
};

// Plays clips as the popup on its object opens and closes. List it before a popup that opens by being activated.
class PopupSound : public Component {
  void OnCreate() override;

  const AudioClip* clipOpen = nullptr;
  const AudioClip* clipClose = nullptr;
  Ref<IGamePopup> gamePopup;

  FIELDS(PopupSound, clipOpen, clipClose)
};
