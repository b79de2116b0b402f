/*
 * Shapes the progress of keys and tweens. Eased settles both ends itself, so the helpers and
 * formulas see just fractions strictly between 0 and 1.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Overshoot(float t) {
  // Dips a tenth below zero.
  constexpr float kPull = 1.70158f;
  return t * t * ((kPull + 1) * t - kPull);
}

// A fall and three rebounds, each half as long as the one before.
float Bounce(float t) {
  // The fall takes 1 and the rebounds 1, 0.5 and 0.25, which makes 2.75. At t = 0.8, x is 2.2,
  // which lies 0.2 into the rebound of 0.5, so the result is 1 - 0.2 * 0.3 = 0.94.
  float x = t * 2.75f;
  if (x < 1) return x * x;
  x -= 1;
  float span = 1;
  for (; x > span && span > 0.25f; span /= 2) x -= span;
  return 1 - x * (span - x);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack:
      return Overshoot(t);
    case Ease::OutBack:
      // InBack run backwards, so it passes 1 by a tenth before settling.
      return 1 - Overshoot(left);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}
