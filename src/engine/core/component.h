#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/roster.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

class Findings;
class Object;

// One behaviour of an object. Its life, in order:
//   fields bound   for the whole scene or template copy, before any hook runs
//   OnCreate       once, when its object is first active
//   OnEnable       whenever it becomes live: enabled, on an active object
//   OnStart        once, before its first update
//   OnFixedUpdate, OnUpdate, OnLateUpdate   while it is live
//   OnDisable      whenever it stops being live, destruction included
//   OnDestroy      at the end of the frame in which it was destroyed, if it was ever created
// An exception from a hook is logged, and the frame goes on.
class Component : public Entity {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  Object& Owner() const { return *owner_; }
  // The object's, in the world.
  Vec3 Position() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsLive() const { return live_; }

  // Removes this component, not its object, at the end of the frame. It gets no more updates.
  void Destroy();
  bool IsDoomed() const { return doomed_; }

  // Runs the routine up to its first wait. Routines and delayed calls end, unfinished, when the object
  // is deactivated or the component destroyed; on an inactive object they never begin.
  RoutineId StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
  RoutineId After(Wait wait, Action action);
  RoutineId After(float gameSeconds, Action action) { return After(Wait::Seconds(gameSeconds), std::move(action)); }
  void StopRoutine(RoutineId id) { Routines::Stop(id); }
  void StopRoutines() { ++routineEpoch_; }
  uint32_t RoutineEpoch() const { return routineEpoch_; }

  // Reports what is wrong with the authored fields. check-content calls it on trees that never come alive.
  virtual void Check(Findings&) const {}
  // Where content declares it.
  const Place& Where() const { return place_; }
  std::string Label() const override;

  // FIELDS overrides this.
  virtual void Describe(FieldList& list) { list.Add("enabled", enabled_); }
  DESCRIBED_BASE(Component)

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Lifecycle;
  friend class Object;

  enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

  // Reaching one of these defaults shows that the class has no such hook, and takes the component off
  // that phase for good. They are private so that an override cannot call them by mistake.
  virtual void OnFixedUpdate() { SitOut(kFixedUpdate); }
  virtual void OnUpdate() { SitOut(kUpdate); }
  virtual void OnLateUpdate() { SitOut(kLateUpdate); }
  void SitOut(Phase phase);

  // Calls whichever hooks bring the component in line with its object's state.
  void Refresh();

  Object* owner_ = nullptr;
  Factory factory_ = nullptr;
  Place place_;
  uint32_t routineEpoch_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool doomed_ = false;
  std::array<bool, kPhaseCount> sitsOut_{};
  std::array<Roster<Component>::Seat, kPhaseCount> seats_;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}
