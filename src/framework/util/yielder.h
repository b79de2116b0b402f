#pragma once

#include "engine/core/routine.h"

// Waits for routines. They are plain values, so there is nothing to cache.
namespace Yielder {

inline Wait Get(float delay) { return Wait::Seconds(delay); }
inline Wait GetRealtime(float delay) { return Wait::RealSeconds(delay); }

}  // namespace Yielder
