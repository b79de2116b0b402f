#pragma once

#include "engine/core/enum.h"

ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, InBack, OutBack, OutBounce);

// How far along a change is after the fraction `t` of its time. The Back eases leave 0..1 on the way.
float Eased(Ease ease, float t);

// Exactly `from` at 0 and exactly `to` at 1, and not clamped.
template <class T>
T Mix(const T& from, const T& to, float amount) {
  return from * (1 - amount) + to * amount;
}
