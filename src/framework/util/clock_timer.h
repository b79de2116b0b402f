#pragma once

#include "engine/core/time.h"

// An interval of game time that its owner polls.
class ClockTimer {
 public:
  ClockTimer() = default;
  ClockTimer(float startTime, float interval) : deltaTime(interval), curTime(startTime) {}

  bool IsWaitEnough() const { return Time::Now() >= curTime + deltaTime; }
  void SetTimeCurrent() { curTime = Time::Now(); }

 private:
  float deltaTime = 0;
  float curTime = 0;
};
