/*
 * Plays clips on two pools of sources, one for effects and one for music, and keeps each pool's
 * volume equal to its stored setting. OnCreate applies the stored volumes. OnStart builds the
 * tables that the calls by type read, so those calls need it to have run, and at() throws for a
 * type without an entry.
 */
#include "framework/sound/sound_controller.h"

#include "engine/store/prefs.h"

namespace {

using Sources = std::vector<Ref<AudioSource>>;

Ref<AudioSource> FreeSource(const Sources& sources) {
  const auto free = std::ranges::find_if(sources, [](const auto& source) { return !source->IsPlaying(); });
  if (free != sources.end()) return *free;
  // Null comes back only for an empty list, and the play methods then do nothing.
  return sources.empty() ? nullptr : sources.front();
}

void ChangeVolume(const Sources& sources, const char* key, float value) {
  for (const auto& source : sources) source->SetVolume(value);
  Prefs::SetFloat(key, value);
}

template <class Type>
std::map<Type, const AudioClip*> PairUp(const std::vector<Type>& types, const std::vector<const AudioClip*>& clips) {
  std::map<Type, const AudioClip*> table;
  // Stops at the shorter list: three types and two clips give two entries. For a type listed
  // twice, the first clip stays.
  for (size_t i = 0; i < std::min(types.size(), clips.size()); ++i) {
    DebugCustom::Assert(table.emplace(types[i], clips[i]).second, "{} is listed twice", ToString(types[i]));
  }
  return table;
}

}  // namespace

void SoundController::OnCreate() {
  PersistAsOnlyInstance();
  // This also writes the value back, so a first run stores 1 and EnableSound no longer falls back
  // on its own default.
  ChangeSoundVolume(Prefs::GetFloat(SOUND_VOLUME, 1));
  ChangeMusicVolume(Prefs::GetFloat(MUSIC_VOLUME, 1));
}

void SoundController::OnStart() {
  dictSound = PairUp(soundTypes, soundClips);
  dictMusic = PairUp(musicTypes, musicClips);
}

void SoundController::PlaySound(const AudioClip* audioClip) {
  if (const auto source = GetAudioSource()) source->PlayOneShot(audioClip);
}

void SoundController::PlaySound(const AudioClip* audioClip, float delay) {
  // The source is chosen when the delay ends, not when the call is made.
  After(delay, [this, audioClip] { PlaySound(audioClip); });
}

void SoundController::PlayMusic(const AudioClip* audioClip) {
  const auto source = GetAudioSourceBG();
  if (!source) return;
  source->clip = audioClip;
  source->loop = true;
  source->Play();
}

void SoundController::ChangeSoundVolume(float value) { ChangeVolume(asSounds, SOUND_VOLUME, value); }
void SoundController::ChangeMusicVolume(float value) { ChangeVolume(asMusics, MUSIC_VOLUME, value); }
bool SoundController::EnableSound() const { return Prefs::GetFloat(SOUND_VOLUME, 0.5f) > 0; }
bool SoundController::EnableMusic() const { return Prefs::GetFloat(MUSIC_VOLUME, 0.8f) > 0; }
Ref<AudioSource> SoundController::GetAudioSource() const { return FreeSource(asSounds); }
Ref<AudioSource> SoundController::GetAudioSourceBG() const { return FreeSource(asMusics); }
