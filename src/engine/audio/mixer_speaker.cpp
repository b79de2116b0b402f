#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;
// A volley of one effect should sound like a volley, not like one effect ten times as loud.
constexpr int kMaxAlike = 3;
constexpr double kMinSecondsBetweenAlike = 0.06;
// Rounds off the click of a sound that is cut short.
constexpr int kFadeMilliseconds = 40;

int ToMixer(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

// Effects on SDL2_mixer's channels, and one stream of music: a new tune takes it from the last.
class MixerSpeaker : public Speaker {
 public:
  MixerSpeaker() {
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, &limiter_);
  }

  ~MixerSpeaker() override {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    for (const auto& [clip, tune] : tunes_) Mix_FreeMusic(tune);
    for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    const int repeats = loop ? -1 : 0;
    if (!clip.IsMusic()) return paused_ ? Voice::None : PlayEffect(clip, ToMixer(volume), repeats);
    const Voice tune = PlayMusic(clip, ToMixer(volume), repeats);
    if (paused_) Mix_PauseMusic();
    return tune;
  }

  void SetVolume(Voice voice, float volume) override {
    if (voice == Voice::None) return;
    if (voice == music_) Mix_VolumeMusic(ToMixer(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixer(volume));
  }

  void Stop(Voice voice) override {
    if (voice == Voice::None) return;
    if (voice == music_) Mix_HaltMusic();
    if (const auto channel = ChannelOf(voice)) Mix_FadeOutChannel(*channel, kFadeMilliseconds);
  }

  void SetPaused(bool paused) override {
    paused_ = paused;
    if (paused) {
      Mix_Pause(-1);
      Mix_PauseMusic();
    } else {
      Mix_Resume(-1);
      Mix_ResumeMusic();
    }
  }

 private:
  struct Channel {
    Voice voice{};
    const AudioClip* clip = nullptr;
    double startedAt = 0;
  };

  static void Limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
  }

  // Null, with one line in the log, for a clip whose file the build has not made.
  template <class T>
  static T* Opened(std::map<const AudioClip*, T*>& cache, const AudioClip& clip, T* (*open)(const char*)) {
    const auto [entry, isNew] = cache.try_emplace(&clip);
    if (isNew && !(entry->second = open(fmt::format("{}/{}.wav", Paths::BuildDir(), clip.Path()).c_str()))) {
      Log::Warning("{} cannot be played: {}", clip.Path(), Mix_GetError());
    }
    return entry->second;
  }

  Voice PlayMusic(const AudioClip& clip, int volume, int repeats) {
    Mix_Music* tune = Opened(tunes_, clip, Mix_LoadMUS);
    if (!tune) return Voice::None;
    Mix_VolumeMusic(volume);
    Mix_PlayMusic(tune, repeats);
    return music_ = Voice{++voices_};
  }

  Voice PlayEffect(const AudioClip& clip, int volume, int repeats) {
    Mix_Chunk* chunk = Opened(chunks_, clip, Mix_LoadWAV);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0 || IsCrowded(clip)) return Voice::None;
    Mix_Volume(channel, volume);
    Mix_PlayChannel(channel, chunk, repeats);
    channels_[channel] = {Voice{++voices_}, &clip, Time::ExactReal()};
    return channels_[channel].voice;
  }

  bool IsCrowded(const AudioClip& clip) const {
    int alike = 0;
    for (int i = 0; i < kChannels; ++i) {
      if (channels_[i].clip != &clip || !Mix_Playing(i)) continue;
      if (++alike == kMaxAlike || Time::ExactReal() - channels_[i].startedAt < kMinSecondsBetweenAlike) return true;
    }
    return false;
  }

  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? std::nullopt : std::optional<int>(found - channels_.begin());
  }

  std::map<const AudioClip*, Mix_Music*> tunes_;
  std::map<const AudioClip*, Mix_Chunk*> chunks_;
  std::array<Channel, kChannels> channels_;
  Voice music_{};
  uint64_t voices_ = 0;
  bool paused_ = false;
  // Only the audio thread touches it.
  Limiter limiter_;
};

void IgnoreError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

// Without a sound card ALSA fills the terminal with lines of its own; one in our log says enough.
// SDL may load the library at run time, so we do too.
void SilenceAlsa() {
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
    reinterpret_cast<int (*)(decltype(&IgnoreError))>(setHandler)(&IgnoreError);
}

}  // namespace

void Speaker::OpenDevice() {
  SilenceAlsa();
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Floats add up without clipping, which leaves the limiter something to work with.
  if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    return Use(std::make_unique<MixerSpeaker>());
  }
  Log::Info("There will be no sound: {}", SDL_GetError());
  // Closing the driver takes a tenth of a second, which the first frame should not wait for.
  if (hasDriver) Run::AtEnd([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
}
