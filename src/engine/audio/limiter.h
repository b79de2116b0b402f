#pragma once

#include <algorithm>
#include <cmath>
#include <span>

// Turns the whole mix down for as long as it would clip, and eases it back up afterwards.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  void Process(std::span<float> samples) {
    for (float& sample : samples) {
      envelope_ = std::max({kCeiling, envelope_ * kRelease, std::abs(sample)});
      sample *= kCeiling / envelope_;
    }
  }

 private:
  // For each sample: in 44.1 kHz stereo it gives back 6 dB in about 0.15 s.
  static constexpr float kRelease = 0.99995f;

  float envelope_ = kCeiling;
};
