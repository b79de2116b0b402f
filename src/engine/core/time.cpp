/*
 * Keeps the run's clocks, which BeginFrame advances together. Real time takes the full frame,
 * while game time takes a capped and scaled part of it and stands still when held or out of sight.
 * Game time also builds up a debt, which TakeFixedStep pays off one equal step per call until too
 * little is left and it returns false.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace {

// After a stall the game slows down rather than leaps.
constexpr double kLongestFrame = 0.1;
constexpr double kExactFixedStep = 0.02;
constexpr double kStepSlack = 1e-9;

struct Clocks {
  double game = 0, delta = 0, sceneStart = 0, fixedDebt = 0;
  double real = 0, realDelta = 0, slept = 0;
  UtcTime utcWhenSet{};
  double realWhenUtcSet = 0;
  float scale = 1;
  bool held = false, outOfSight = false;
  int frameRate = 60;
  uint64_t frame = 0;
};

Clocks& State() { return PerRun<Clocks>(); }

}  // namespace

namespace Time {

float Now() { return static_cast<float>(State().game); }
float SinceSceneLoad() { return static_cast<float>(State().game - State().sceneStart); }
float Delta() { return static_cast<float>(State().delta); }
float Real() { return static_cast<float>(State().real); }
float RealDelta() { return static_cast<float>(State().realDelta); }

// Follows the real clock from the last SetUtc, so time added by AddSleep doesn't show here until
// the next one.
UtcTime Utc() {
  const std::chrono::duration<double> elapsed(State().real - State().realWhenUtcSet);
  return State().utcWhenSet + std::chrono::round<std::chrono::milliseconds>(elapsed);
}

void SetUtc(UtcTime now) {
  State().utcWhenSet = now;
  State().realWhenUtcSet = State().real;
}

float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = scale; }
void SetHeld(bool held) { State().held = held; }
void SetOutOfSight(bool outOfSight) { State().outOfSight = outOfSight; }

int FrameRate() { return State().frameRate; }
void SetFrameRate(int framesPerSecond) { State().frameRate = std::max(1, framesPerSecond); }
uint64_t FrameCount() { return State().frame; }

double ExactNow() { return State().game; }
double ExactReal() { return State().real; }
double ExactPassed() { return State().real + State().slept; }

void BeginFrame(double realSeconds) {
  Clocks& clocks = State();
  ++clocks.frame;
  clocks.realDelta = realSeconds;
  clocks.real += realSeconds;
  // A 0.5 s stall at scale 2 adds 0.1 * 2 = 0.2 s of game time, but 0.5 s of real time.
  clocks.delta = clocks.held || clocks.outOfSight ? 0 : std::min(realSeconds, kLongestFrame) * clocks.scale;
  clocks.game += clocks.delta;
  clocks.fixedDebt += clocks.delta;
}

void AddSleep(double seconds) { State().slept += std::max(seconds, 0.0); }

bool TakeFixedStep() {
  // A debt of 0.05 s gives two steps and leaves 0.01 s for later frames. The slack admits a debt
  // that rounding left just under a step.
  if (State().fixedDebt + kStepSlack < kExactFixedStep) return false;
  State().fixedDebt -= kExactFixedStep;
  return true;
}

void RestartSceneClock() { State().sceneStart = State().game; }

}  // namespace Time
