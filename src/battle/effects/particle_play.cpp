/*
 * Replays an effect in place, then sets off the shake and sound on the same object. The sound
 * setting silences only the audio, not the shake.
 */
#include "battle/effects/particle_play.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/draw/particles.h"
#include "framework/shake/trauma_inducer.h"
#include "framework/sound/sound_controller.h"

void ParticlePlay::OnStart() {
  if (playOnStart) Play(Position());
}

void ParticlePlay::Play(Vec3 position) {
  // Without Particles the object is neither moved nor woken, but ShakeAndSound still runs.
  if (const Ref<Particles> particles = Owner().Get<Particles>()) {
    Owner().SetPosition(position);
    Owner().SetActive(true);
    particles->Stop();
    particles->Play();
  }
  ShakeAndSound(Owner());
}

void ShakeAndSound(const Object& effect) {
  if (const Ref<TraumaInducer> shake = effect.Get<TraumaInducer>()) shake->InduceStress();
  const Ref<AudioSource> sound = effect.Get<AudioSource>();
  if (sound && SoundController::Instance().EnableSound()) sound->Play();
}
