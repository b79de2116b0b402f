/*
 * Adds up the distance covered each frame; past distanceMove it raises stateIdle for idleTime
 * seconds, which keeps the base class from steering.
 */
#include "battle/movement/unit_boss_movement_v2.h"

void UnitBossMovement_v2::Init(IMovement& unitMove) {
  UnitMovement_v2::Init(unitMove);
  _lastPos = Position();
}

void UnitBossMovement_v2::OnUpdate() {
  UnitMovement_v2::OnUpdate();
  if (_lastPos != Vec3{}) DistanceUpdate();
}

void UnitBossMovement_v2::DistanceUpdate() {
  _curDistance += glm::distance(_lastPos, Position());
  _lastPos = Position();
  if (_curDistance <= distanceMove) return;
  _curDistance = 0;
  // Stopped here at once, since the base class steers only at intervals.
  StopAgent();
  stateIdle = true;
  After(idleTime, [this] { stateIdle = false; });
}
