#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/physics/trigger.h"
#include "framework/events/listener.h"

// Anything that the hero can meet on a chapter's map. A map has no controller: each of these acts by
// itself when its trigger is touched. The plain one is simply taken.
class CampaignUnit : public Component, public TriggerListener {
 public:
  // Contacts are ignored for so long after the start, so that a hero who comes back from a fight does not
  // set off what he is standing next to.
  virtual float TimeDelayActive() const { return 0.5f; }
  // Whether taking it counts towards the chapter's chests.
  virtual bool IsPushChapterProgress() const { return false; }

  // Saves it as taken in the current mode, and shrinks it away.
  virtual void RemoveUnitOnMap();
  // Hides it if it was taken on an earlier visit.
  virtual void CheckCollected();
  virtual void OnDataInit(Component& /*sender*/, const EventParam& /*param*/) { CheckCollected(); }
  void CheckDataInit() { CheckCollected(); }
  void ResetId();

  void OnTriggerEnter(Trigger& other) override;

  // Its name in the saved game. The chapter is no part of the key, so it is unique over all maps.
  std::string id;

 protected:
  void OnCreate() override;
  void OnStart() override;
  // Passes the hero's contact on to OnTriggerTarget.
  virtual void CheckTriggerTarget(Object& other);
  virtual void OnTriggerTarget() { RemoveUnitOnMap(); }

  bool IsTaken() const;
  // The two halves of RemoveUnitOnMap.
  void SaveAsTaken() const;
  void ShrinkAway();
  // Plays `sound` and `templateFx`.
  void Flourish() const;

  bool isActive = false;
  Ref<Trigger> _collider;

 private:
  const AudioClip* sound = nullptr;
  Ref<Object> templateFx;

  FIELDS(CampaignUnit, id, sound, templateFx, kInspectOnly, isActive, _collider)
};
