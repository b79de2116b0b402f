#pragma once

#include <string>
#include <vector>

#include "campaign/puzzles/puzzle_core.h"
#include "engine/animation/rig.h"

// A lever, thrown by anything that touches it: the hero, or a bullet.
class RailwayTrigger : public Component, public TriggerListener {
 public:
  static constexpr const char* IDLE = "Off";
  static constexpr const char* ACTION = "On";

  void Init(Action callback) { _onTrigger = std::move(callback); }
  void OnTriggerEnter(Trigger& other) override;

 private:
  void OnStart() override;

  // The seconds that it rests after each throw.
  float cd = 0.5f;
  const AudioClip* sound = nullptr;
  Action _onTrigger;
  ClockTimer _timer;
  Ref<Rig> _skeletonAnim;

  FIELDS(RailwayTrigger, cd, sound)
};

// Carries a puzzle piece along a row of slots, one for each throw of a lever. The slot is kept per chapter
// and mode.
class Railway : public Component {
 public:
  void OnTriggerNegative() { MoveBy(-1); }
  void OnTriggerPositive() { MoveBy(1); }
  // Always one of the slots, whatever the store holds.
  int SavedSlot() const;
  void SetSavedSlot(int slot);

  void Check(Findings& findings) const override;

  std::string railWayID = "railway-01";
  // The harder modes take it away.
  Ref<PuzzleCore> puzzle;
  std::vector<Ref<Object>> tfSlots;
  // Where the piece is until it is first moved.
  int curSlot = 0;
  Ref<RailwayTrigger> triggerNegative, triggerPositive;

 private:
  void OnStart() override;
  std::string PrefKey() const;
  int Clamped(int slot) const;
  void MoveBy(int slots);
  void MovePiece();

  FIELDS(Railway, railWayID, puzzle, tfSlots, curSlot, triggerNegative, triggerPositive)
};
