/*
 * Shows the rate of a single frame, not an average, and refreshes it at intervals of deltaTime.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/draw/text.h"

// Shows the frames a second.
class FrameDebug : public Component {
  void OnUpdate() override {
    // A delta of zero has no rate and would divide by zero.
    if (Time::Now() - refreshTime <= deltaTime || Time::Delta() == 0) return;
    tmp->SetText(std::to_string(RoundToInt(1 / Time::Delta())));
    refreshTime = Time::Now();
  }

  Ref<Text> tmp;
  // Seconds between two readings.
  float deltaTime = 0.5f;
  float refreshTime = 0;

  FIELDS(FrameDebug, tmp, deltaTime)
};

class FPS : public Component {};
