#include "engine/core/random.h"

#include <stb_perlin.h>

#include "engine/core/math.h"
#include "engine/core/per_run.h"

// SplitMix64. The standard distributions differ between libraries, so ranges are cut by hand too.
uint64_t RandomSource::Bits() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Bits() % span));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * Value(); }

float RandomSource::Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }

RandomSource& Random::Source() { return PerRun<RandomSource>(); }

float Random::Noise(float x, float y) {
  // Off the lattice plane, where the noise would be flat at whole coordinates.
  constexpr float kDepth = 0.37f;
  return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, kDepth, 0, 0, 0));
}
