#pragma once

#include <cstdint>

// The forms in which saves hold the time. A tick is 100 nanoseconds, and all of it is UTC.
namespace Timestamps {

inline constexpr int64_t kTicksPerDay = 864'000'000'000;

// Ticks since 1 January 1601.
int64_t FileTimeNow();
// Ticks since 1 January of year 1. The clock stands still within a frame, so each id is at least one
// more than the last.
int64_t NewId();
// 1 to 31.
int DayOfMonth();

}  // namespace Timestamps
