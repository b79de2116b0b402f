#pragma once

#include "framework/shake/stress_receiver.h"

// On an effect: shakes the scene's receiver, if there is one, when the effect hits.
class TraumaInducer : public Component {
 public:
  void InduceStress() {
    if (_stressReceiver) _stressReceiver->InduceStress(stress);
  }

  float stress = 0.2f;

 private:
  void OnCreate() override { _stressReceiver = FindFirst<StressReceiver>(); }

  Ref<StressReceiver> _stressReceiver;

  FIELDS(TraumaInducer, stress)
};

// A delayed explosion that shakes every receiver in range, less with distance.
class TraumaInducerExample : public Component {
 public:
  float Delay = 1;
  float MaximumStress = 0.6f;
  float Range = 45;

 private:
  void OnStart() override;
  void Explode();

  FIELDS(TraumaInducerExample, Delay, MaximumStress, Range)
};
