#pragma once

#include "battle/movement/unit_movement_v2.h"

// A boss comes on in stretches, with a pause after each.
class UnitBossMovement_v2 : public UnitMovement_v2 {
 public:
  void Init(IMovement& unitMove) override;

  float distanceMove = 2;
  // Seconds.
  float idleTime = 10;

 protected:
  void OnUpdate() override;

 private:
  void DistanceUpdate();

  float _curDistance = 0;
  // Zero until Init.
  Vec3 _lastPos{};

  FIELDS(UnitBossMovement_v2, distanceMove, idleTime, kInspectOnly, _curDistance, _lastPos)
};
