/*
 * Starts and stops voices on the current Speaker and notes when each should end by the real-time
 * clock. Begin makes these notes, and IsOver reads them without asking the speaker.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  Speaker::Get().SetVolume(own_.voice, volume_);
  for (const Sounding& shot : oneShots_) Speaker::Get().SetVolume(shot.voice, volume_);
}

void AudioSource::Play() {
  Speaker::Get().Stop(own_.voice);
  own_ = Begin(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot) {
  // Finished shots are dropped only here, so the list does not grow with every shot played.
  std::erase_if(oneShots_, [](const Sounding& shot) { return shot.IsOver(); });
  oneShots_.push_back(Begin(oneShot, false));
}

void AudioSource::Stop() {
  Speaker::Get().Stop(std::exchange(own_, {}).voice);
  for (const Sounding& shot : std::exchange(oneShots_, {})) Speaker::Get().Stop(shot.voice);
}

bool AudioSource::IsPlaying() const { return !own_.IsOver() || !std::ranges::all_of(oneShots_, &Sounding::IsOver); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

AudioSource::Sounding AudioSource::Begin(const AudioClip* sound, bool looping) const {
  // Not IsLive: another component's OnCreate may play a source whose own hooks are yet to run.
  if (!sound || !IsEnabled() || !Owner().IsActive()) return {};
  // A clip of 1.5 seconds begun at 10 is over at 11.5; a looping one lasts until it is stopped or
  // replaced.
  return {Speaker::Get().Play(*sound, volume_, looping), looping ? kInfinity : Time::ExactReal() + sound->Length()};
}

bool AudioSource::Sounding::IsOver() const { return endsAt <= Time::ExactReal(); }
