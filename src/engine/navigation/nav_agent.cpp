#include "engine/navigation/nav_agent.h"

#include "engine/core/object.h"
#include "engine/navigation/crowd.h"

void NavAgent::SetDestination(Vec3 destination) {
  // Not IsLive, which is still false while a parent's OnCreate runs.
  if (!IsEnabled() || !Owner().IsActive()) return;
  if (IsAt(destination, Position())) return Stop();
  needsPlan_ |= destination_ != Vec2(destination);
  destination_ = destination;
}

void NavAgent::Stop() {
  destination_.reset();
  velocity_ = {};
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec2 from = Position();
  for (const Vec2 corner : Crowd::Get().CornersOf(*this))
    distance += glm::distance(std::exchange(from, corner), corner);
  return distance;
}

Vec3 NavAgent::NextCorner() const {
  const std::vector<Vec2> corners = Crowd::Get().CornersOf(*this);
  return corners.empty() ? Position() : Vec3(corners.front(), Position().z);
}

void NavAgent::StepAll() { Crowd::Get().Step(); }

bool NavAgent::IsAt(Vec2 goal, Vec2 position) const {
  // Steering slows down all the way to its goal, so it never quite gets there.
  constexpr float kNearEnough = 0.02f;
  return glm::distance(goal, position) <= std::max(stoppingDistance, kNearEnough);
}

void NavAgent::OnEnable() { Crowd::Get().Join(*this); }

void NavAgent::OnDisable() {
  Stop();
  Crowd::Get().Leave(*this);
}
