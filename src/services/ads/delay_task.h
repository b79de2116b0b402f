#pragma once

#include "engine/core/signal.h"

namespace Zelkor::Mediation {

// A countdown in seconds. It completes at the update after the one that used its time up.
class DelayTask {
 public:
  DelayTask(float delay, Action onComplete) : delay(delay), onComplete(std::move(onComplete)) {}

  void Start();
  void Pause() { isActive = false; }
  void Resume() { isActive = true; }
  void Stop(bool complete);
  void Update(float deltaTime);

 private:
  float delay;
  Action onComplete;
  bool isActive = false;
  float time = 0;
};

}  // namespace Zelkor::Mediation
