#pragma once

#include "engine/core/object.h"

// Combat measures distance along the axes, not as the crow flies.
namespace GameExtentions {

inline float CalculateDistance(Vec3 pos, Vec3 target) {
  return std::abs(pos.x - target.x) + std::abs(pos.y - target.y);
}

inline float CheckDistance(const Object& transform, Vec3 target) {
  return CalculateDistance(transform.Position(), target);
}

// The angle in degrees that points the object's x axis at the target.
inline float LookAt2d(const Object& transform, Vec3 target) {
  const Vec3 way = target - transform.Position();
  return ToDegrees(std::atan2(way.y, way.x));
}

}  // namespace GameExtentions
