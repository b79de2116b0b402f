#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/events/event_dispatcher.h"
#include "framework/sound/sound_controller.h"

// Plays a sound effect whenever an event is posted.
//   EventSound: {event: INGAME_PLAYER_RELEASE_CARD, clip: Audio/Sfx/Spawn}
class EventSound : public Component {
 private:
  void OnEnable() override { subscriptions.Add(event, {this, &EventSound::Play}); }
  void OnDisable() override { subscriptions.Clear(); }
  void Play() { SoundController::Instance().PlaySound(clip); }

  EventID event = EventID::NONE;
  const AudioClip* clip = nullptr;
  Subscriptions subscriptions;

  FIELDS(EventSound, event, clip)
};
