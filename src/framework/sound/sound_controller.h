#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/core/singleton.h"

ENUM(SOUND_TYPE, UI_CLICK, UI_CONFIRM, UI_ERROR);
ENUM(MUSIC_BG, MUSIC_BG_1, MUSIC_BG_2);

// Effects and music, at the two volumes that the player has stored.
class SoundController : public Singleton<SoundController> {
 public:
  static constexpr char SOUND_VOLUME[] = "SOUND_VOLUME";
  static constexpr char MUSIC_VOLUME[] = "MUSIC_VOLUME";

  void PlaySound(const AudioClip* audioClip);
  void PlaySound(const AudioClip* audioClip, float delay);
  void PlaySound(SOUND_TYPE type) { PlaySound(dictSound.at(type)); }
  // Loops. With a single music source it replaces the music that plays.
  void PlayMusic(const AudioClip* audioClip);
  void PlayMusic(MUSIC_BG type) { PlayMusic(dictMusic.at(type)); }

  void ChangeSoundVolume(float value);
  void ChangeMusicVolume(float value);
  bool EnableSound() const;
  bool EnableMusic() const;

  // The first source that is not playing, else the first.
  Ref<AudioSource> GetAudioSource() const;
  Ref<AudioSource> GetAudioSourceBG() const;

 private:
  void OnCreate() override;
  void OnStart() override;

  std::vector<Ref<AudioSource>> asSounds, asMusics;
  std::vector<SOUND_TYPE> soundTypes;
  std::vector<MUSIC_BG> musicTypes;
  std::vector<const AudioClip*> soundClips, musicClips;
  std::map<SOUND_TYPE, const AudioClip*> dictSound;
  std::map<MUSIC_BG, const AudioClip*> dictMusic;

  FIELDS(SoundController, asSounds, soundTypes, soundClips, asMusics, musicTypes, musicClips)
};
