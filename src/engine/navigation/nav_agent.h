#pragma once

#include <optional>

#include "engine/core/component.h"

// Walks its own object over the NavGround, round obstacles and other agents, so it belongs on a unit's
// root. It changes x and y only, and only while it has a destination: one that stands is never pushed.
// One that others have held up for a second squeezes through them.
//   NavAgent: {speed: 3, radius: 0.25}
// Switching it off and on is cheap. While off it leaves the object alone and ignores destinations, and
// it comes back with none. If something else moves the object, it carries on from there; from off the
// ground it first walks back onto it.
class NavAgent : public Component {
 public:
  // A point off the ground, or cut off, leads to the nearest one that can be reached. The agent's own
  // position stops it. The path is found in this frame's navigation step.
  void SetDestination(Vec3 destination);
  // At once.
  void Stop();

  // From SetDestination until it arrives or is stopped.
  bool HasPath() const { return destination_.has_value(); }
  Vec3 Velocity() const { return {velocity_, 0}; }
  // Along the path; 0 without one.
  float RemainingDistance() const;
  // The point that it is heading straight for; its own position without a path.
  Vec3 NextCorner() const;

  // For the loop.
  static void StepAll();

  float speed = 1;
  float radius = 0.15f;
  float acceleration = 12;
  // It has arrived when it is this near.
  float stoppingDistance = 0;
  // Without it, it walks through other agents.
  bool avoidance = true;
  // It does not give way to agents with a higher number.
  int priority = 50;

 private:
  friend class Crowd;

  void OnEnable() override;
  void OnDisable() override;
  bool IsAt(Vec2 goal, Vec2 position) const;

  std::optional<Vec2> destination_;
  Vec2 velocity_{};
  bool needsPlan_ = false;
  // Its place in the crowd, once it has one.
  int slot_ = -1;
  Roster<NavAgent>::Seat seat_;

  FIELDS(NavAgent, speed, radius, acceleration, stoppingDistance, avoidance, priority, kInspectOnly, destination_,
         velocity_)
};
