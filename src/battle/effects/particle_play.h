#pragma once

#include "engine/core/component.h"

// An effect that a unit keeps and replays wherever it is needed.
class ParticlePlay : public Component {
 public:
  // Plays the Particles on its object there, with the shake and the sound beside them. Any may be missing.
  virtual void Play(Vec3 position);

 private:
  void OnStart() override;

  // For an effect that waits in the scene until its object is activated.
  bool playOnStart = false;

  FIELDS(ParticlePlay, playOnStart)
};

// Sets off the TraumaInducer and the AudioSource on an effect's object, where it has them.
void ShakeAndSound(const Object& effect);
