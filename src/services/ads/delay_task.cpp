/*
 * Counts a delay down from Start through repeated updates, then runs the callback once.
 */
#include "services/ads/delay_task.h"

namespace Zelkor::Mediation {

void DelayTask::Start() {
  isActive = true;
  time = delay;
}

void DelayTask::Stop(bool complete) {
  isActive = false;
  time = 0;
  if (complete && onComplete) onComplete();
}

void DelayTask::Update(float deltaTime) {
  if (!isActive) return;
  // With a delay of 0.1 and steps of 0.06, two updates bring the time to -0.02 and the third
  // completes.
  if (time > 0) {
    time -= deltaTime;
  } else {
    Stop(true);
  }
}

}  // namespace Zelkor::Mediation
