/*
 * Drives a NavAgent towards the unit's target in timed steps. OnUpdate waits for its timer, then
 * Steer leaves the agent alone, disables it, stops it or gives it a new destination. A second
 * timer paces the drawing order. Init must run first, since both updates do nothing without the
 * mover it sets.
 */
#include "battle/movement/unit_movement_v2.h"

#include "battle/movement/draw_order.h"
#include "battle/units/unit.h"
#include "engine/content/findings.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"

void UnitMovement_v2::OnCreate() {
  if (const Ref<Rig> rig = Owner().GetInChildren<Rig>()) _animator.emplace(*rig);
  _sorter = Owner().GetInChildren<SortingGroup>();
  _agent = Owner().GetInChildren<NavAgent>();
}

void UnitMovement_v2::Init(IMovement& unitMove) {
  // Read once, so a later change of the unit's speed does not reach the agent.
  _agent->speed = unitMove.MoveSpeed();
  _unitMove = &unitMove;
  _timerAttack = _timerSorting = ClockTimer(Time::Now(), _frequency);
  UpdateSorting();
}

void UnitMovement_v2::OnUpdate() {
  if (!_unitMove || isEndGame || !_timerAttack.IsWaitEnough()) return;
  _timerAttack.SetTimeCurrent();
  Steer();
}

void UnitMovement_v2::Steer() {
  const Ref<Unit> target = _unitMove->GetCurrTarget();
  // It keeps going until the attack finds it another.
  if (target && !target->IsAlive()) return;

  const bool isChasing = target && !stateIdle;
  // The agent is off during a knockback, so it does not steer against the push. The first later
  // step with a living target, or none, enables it again.
  if (isChasing && _unitMove->BeingKnockback()) return DisableAgent();
  EnableAgent();
  if (!isChasing || _unitMove->IsAttacking()) return StopAgent();
  // Renewed at each step, so the path follows a moving target with a lag of about _frequency
  // seconds.
  _agent->SetDestination(target->Position());
  if (_animator) _animator->SetMove();
}

void UnitMovement_v2::OnLateUpdate() {
  if (!_unitMove || !_timerSorting.IsWaitEnough()) return;
  _timerSorting.SetTimeCurrent();
  UpdateSorting();
}

void UnitMovement_v2::UpdateSorting() {
  const int order = DrawOrderAt(Position());
  // A SortingGroup takes precedence; the rig's own order is set only without one.
  if (_sorter) {
    _sorter->order = order;
  } else if (_animator) {
    _animator->ChangeOrderLayer(order);
  } else {
    Log::Info("Can't sorting order in :{}", Owner().name);
  }
}

void UnitMovement_v2::OnFinish() {
  // Never cleared here, so OnUpdate stops steering and EnableAgent can no longer switch the agent
  // on.
  isEndGame = true;
  StopAgent();
  DisableAgent();
}

void UnitMovement_v2::EnableAgent() {
  if (!isEndGame) _agent->SetEnabled(true);
}

void UnitMovement_v2::DisableAgent() { _agent->SetEnabled(false); }

void UnitMovement_v2::StopAgent() { _agent->Stop(); }

// The agent is used without a null check elsewhere in this class, so an object lacking one is
// reported here.
void UnitMovement_v2::Check(Findings& findings) const {
  findings.Require(static_cast<bool>(Owner().GetInChildren<NavAgent>()), Where(), Label() + " needs a NavAgent");
  RequireClip(findings, *this, UnitSpineAdapter::STR_Walk);
}
