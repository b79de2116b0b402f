#pragma once

#include "engine/core/routine.h"
#include "engine/core/signal.h"

// The routine behind Component::After.
inline Routine DelayedCall(Wait wait, Action action) {
  co_await wait;
  if (action) action();
}
