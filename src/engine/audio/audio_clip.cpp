/*
 * Finds a clip by the text source beside its path, trying .abc before .sox, and keeps it for the
 * run. A path with neither is not remembered, so it is looked up again next time.
 */
#include "engine/audio/audio_clip.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/content/documents.h"
#include "engine/core/per_run.h"

namespace {

float StatedLength(std::string_view source, const std::string& file) {
  constexpr std::string_view kLabel = " seconds: ";
  float seconds = 0;
  if (const size_t at = source.find(kLabel); at != source.npos) {
    std::from_chars(source.data() + at + kLabel.size(), source.data() + source.size(), seconds);
  }
  // Written this way round, the test rejects a NaN as well as the 0 left by a missing label.
  if (!(seconds > 0)) throw ContentError({file, 1}, "a sound states its length in a comment: 'seconds: 1.5'");
  return seconds;
}

}  // namespace

const AudioClip* AudioClip::Find(const std::string& path) {
  auto& clips = PerRun<std::map<std::string, AudioClip>>();
  if (const auto known = clips.find(path); known != clips.end()) return &known->second;
  for (const std::string& file : {path + ".abc", path + ".sox"}) {
    const auto source = Documents::ReadFile(file);
    if (!source) continue;
    AudioClip clip;
    clip.SetOrigin(path, {});
    clip.length_ = StatedLength(*source, file);
    // Map entries stay where they are as others are added, so the pointer remains valid.
    return &(clips[path] = clip);
  }
  return nullptr;
}
