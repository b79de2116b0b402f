#pragma once

#include <optional>

#include "battle/animation/unit_spine_adapter.h"
#include "battle/units/unit_views.h"
#include "framework/events/event_dispatcher.h"
#include "framework/util/clock_timer.h"

class NavAgent;

// Steers the unit's NavAgent towards its target until it attacks or the battle ends, and keeps its
// drawing order. It walks at the unit's base speed, whatever slows, stuns or freezes it.
class UnitMovement_v2 : public Component, public IUnitMovement {
 public:
  void Init(IMovement& unitMove) override;
  Component& GetComponent() final { return *this; }

  void Check(Findings& findings) const override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  virtual void UpdateSorting();
  virtual void EnableAgent();
  virtual void DisableAgent();
  virtual void StopAgent();

  // While set it stands, target or not.
  bool stateIdle = false;

 private:
  void OnEnable() override { subscriptions.Add(EventID::INGAME_FINISH, {this, &UnitMovement_v2::OnFinish}); }
  void OnDisable() override { subscriptions.Clear(); }
  void OnFinish();
  void Steer();

  // The seconds between two steering steps, and between two updates of the drawing order.
  float _frequency = 0.1f;

  bool isEndGame = false;
  ClockTimer _timerAttack;
  ClockTimer _timerSorting;
  Ref<IMovement> _unitMove;
  Ref<NavAgent> _agent;
  Ref<SortingGroup> _sorter;
  std::optional<UnitSpineAdapter> _animator;
  Subscriptions subscriptions;

  FIELDS(UnitMovement_v2, _frequency, kInspectOnly, stateIdle, isEndGame)
};
