#pragma once

#include <cstdint>
#include <memory>

class AudioClip;

// Where sound comes out. This base is the silent one, which a run has until it is given another.
class Speaker {
 public:
  // One playing of a clip. Naming one that has ended, or None, does nothing.
  enum class Voice : uint64_t { None };

  static Speaker& Get();
  static void Use(std::unique_ptr<Speaker> speaker);
  // Uses the sound device for the rest of the run. Without one it logs a line and stays silent.
  static void OpenDevice();

  virtual ~Speaker() = default;

  virtual Voice Play(const AudioClip&, float /*volume*/, bool /*loop*/) { return Voice::None; }
  virtual void SetVolume(Voice, float) {}
  virtual void Stop(Voice) {}
  // While paused, what plays waits, and no new effect starts.
  virtual void SetPaused(bool) {}
};
