/*
 * Holds one set of faults per run, and delivers answers after the asking call instead of within
 * it.
 */
#include "platform/ads/ad_faults.h"

#include <thread>

#include "engine/content/scenes.h"
#include "engine/core/per_run.h"

AdFaults& AdFaults::Get() { return PerRun<AdFaults>(); }

void SendAdAnswer(Action answer, bool mayLeaveMainLoop) {
  if (mayLeaveMainLoop && AdFaults::Get().answerFromThread) {
    // A jthread joins when destroyed, so clearing this list waits for answers still running.
    PerRun<std::vector<std::jthread>>().emplace_back(std::move(answer));
  } else {
    Scenes::RunHost().After(Wait::NextFrame(), std::move(answer));
  }
}
