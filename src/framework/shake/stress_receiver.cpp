/*
 * Trauma sets the size of an offset and noise its direction, while the last offsets are kept so
 * that they can be taken back.
 */
#include "framework/shake/stress_receiver.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {

constexpr float kFrequency = 25;

// Three rows of noise, from -1 to 1.
Vec3 Wobble(float firstRow) {
  const float t = Time::Now() * kFrequency;
  return Vec3(Random::Noise(firstRow, t), Random::Noise(firstRow + 1, t), Random::Noise(firstRow + 2, t)) * 2.f - 1.f;
}

}  // namespace

void StressReceiver::OnUpdate() {
  // An exponent of 2 turns a trauma of 0.5 into a shake of 0.25.
  const float shake = std::pow(_trauma, TraumaExponent);
  Vec3 position{}, rotation{};
  if (shake > 0) {
    position = MaximumTranslationShake * Wobble(0) * shake;
    rotation = MaximumAngularShake * Wobble(3) * shake;
    _trauma = Clamp01(_trauma - Time::Delta());
  }
  // Going from an offset of 0.3 to 0.1 adds -0.2. Without trauma the new offset is zero, which
  // removes what was left.
  Owner().localPosition += position - std::exchange(_lastPosition, position);
  Owner().localAngles += rotation - std::exchange(_lastRotation, rotation);
}
