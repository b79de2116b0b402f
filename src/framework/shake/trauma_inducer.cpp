/*
 * After a delay, plays the particles below the object and passes stress to the receivers in range.
 */
#include "framework/shake/trauma_inducer.h"

#include "engine/draw/particles.h"

void TraumaInducerExample::OnStart() {
  After(Delay, [this] { Explode(); });
}

void TraumaInducerExample::Explode() {
  for (const auto& particles : Owner().GetAllInChildren<Particles>()) particles->Play();
  for (const auto& receiver : FindAll<StressReceiver>()) {
    const float distance = glm::distance(Position(), receiver->Position());
    if (distance > Range) continue;
    // With a range of 45 and a maximum of 0.6, a receiver 22.5 away gets 0.6 * (1 - 0.25) = 0.45.
    const float share = Range > 0 ? Clamp01(distance / Range) : 0;
    receiver->InduceStress(MaximumStress * (1 - share * share));
  }
}
