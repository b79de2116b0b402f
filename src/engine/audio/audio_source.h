#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/speaker.h"
#include "engine/core/component.h"

// Plays one clip of its own, and any number of one-shots over it. Sound follows real time, whatever
// the time scale, and ends when the source stops being live. A null clip plays nothing.
class AudioSource : public Component {
 public:
  // Both are read by Play.
  const AudioClip* clip = nullptr;
  bool loop = false;
  // Plays whenever the source becomes live, for a sound that comes with its template.
  bool playOnEnable = false;

  // From 0 to 1. A change reaches whatever is already sounding.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  // Starts `clip` from its beginning, in place of the last one played.
  void Play();
  void PlayOneShot(const AudioClip* oneShot);
  // One-shots too.
  void Stop();
  // One-shots count. It goes by the clips' lengths and the clock, so it is the same without a device.
  bool IsPlaying() const;

 private:
  struct Sounding {
    bool IsOver() const;

    Speaker::Voice voice{};
    double endsAt = 0;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  Sounding Begin(const AudioClip* sound, bool looping) const;

  float volume_ = 1;
  Sounding own_;
  std::vector<Sounding> oneShots_;

  FIELDS(AudioSource, clip, loop, playOnEnable, volume_)
};
