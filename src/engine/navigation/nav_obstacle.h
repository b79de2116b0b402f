#pragma once

#include "engine/physics/shape.h"

// Cuts its shape out of the walkable ground for as long as it is live, and follows its object.
//   NavObstacle: {size: [1, 1]}
// The cut is rounded outwards to quarter units of the ground, and an agent's centre walks right up to
// it. So a walker with a Trigger of radius 0.25 or more touches a Trigger that is no smaller than the obstacle.
class NavObstacle : public ShapedComponent {
 private:
  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }

  Roster<NavObstacle>::Seat seat_;
};
