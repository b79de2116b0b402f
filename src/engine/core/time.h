#pragma once

#include <chrono>
#include <cstdint>

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The game's clocks, in seconds. They stand still within a frame.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

// Game time since the start of the run. It follows the time scale.
float Now();
// Game time since the active scene was loaded.
float SinceSceneLoad();
// Game time that this frame covers.
float Delta();

// Time since the start of the run, whatever the scale.
float Real();
float RealDelta();

UtcTime Utc();
void SetUtc(UtcTime now);

float Scale();
void SetScale(float scale);
// Stops game time without touching the scale, for as long as something outside the game has the screen.
void SetHeld(bool held);
// The same, for as long as the window is out of sight. Apart from SetHeld, so that neither ends the other.
void SetOutOfSight(bool outOfSight);

// The frames a second that the scene asks for.
int FrameRate();
void SetFrameRate(int framesPerSecond);
uint64_t FrameCount();

// For the loop: the clocks at full precision, and what moves them.
double ExactNow();
double ExactReal();
// Real time since the start of the run, the time that the machine slept with the game open included.
double ExactPassed();
void BeginFrame(double realSeconds);
// For the window, before a frame: the machine slept this long since the last one.
void AddSleep(double seconds);
// True once for each fixed step that is due.
bool TakeFixedStep();
void RestartSceneClock();

}  // namespace Time
