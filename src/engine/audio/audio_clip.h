#pragma once

#include <string>

#include "engine/content/asset.h"

// A tune (.abc) or an effect (.sox) under assets/Audio, which the build renders into a sound file.
class AudioClip : public Asset {
 public:
  // Null unless the clip's text source exists: "Audio/Sfx/Click".
  static const AudioClip* Find(const std::string& path);

  // In seconds, as its source states it, so that it is known without the sound file or a device.
  float Length() const { return length_; }
  // Music is streamed as it plays; an effect is loaded whole.
  bool IsMusic() const { return Path().starts_with("Audio/Music/"); }

 private:
  float length_ = 0;
};
