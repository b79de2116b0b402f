#pragma once

#include <cstdint>

// A stream of random numbers that is the same on every machine for the same seed.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

  uint64_t Bits();
  // From `min` up to but without `max`; `min` when there is nothing between them.
  int Range(int min, int max);
  float Range(float min, float max);
  // From 0 up to 1.
  float Value();

 private:
  uint64_t state_;
};

// The stream that the rules draw from. What only decorates keeps a RandomSource of its own, so that
// drawing a frame never changes how a run goes.
namespace Random {

RandomSource& Source();
inline int Range(int min, int max) { return Source().Range(min, max); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline float Value() { return Source().Value(); }

// Smooth, repeatable noise from 0 to 1.
float Noise(float x, float y);

}  // namespace Random
