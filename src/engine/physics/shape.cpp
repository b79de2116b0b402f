/*
 * Tests shapes for overlap, finds their upright bounds, and builds them from a component's fields
 * and its object's transform. A zero halfSize marks a circle or a point, and decides which overlap
 * test a pair gets.
 */
#include "engine/physics/shape.h"

#include <glm/common.hpp>

#include "engine/core/object.h"

namespace {

Vec2 Across(Vec2 direction) { return {-direction.y, direction.x}; }

// How far the box reaches from its centre in a direction.
float Reach(const Shape& box, Vec2 direction) {
  return std::abs(glm::dot(box.axis, direction)) * box.halfSize.x +
         std::abs(glm::dot(Across(box.axis), direction)) * box.halfSize.y;
}

}  // namespace

bool Shape::Overlaps(const Shape& other) const {
  const Vec2 between = other.center - center;
  if (other.halfSize == Vec2{}) {
    const Vec2 local(glm::dot(between, axis), glm::dot(between, Across(axis)));
    // Measures how far the centre lies outside the box, in the box's own frame: local (2, 0.5)
    // against halfSize (1, 1) leaves (1, 0), so 1.
    return glm::length(glm::max(glm::abs(local) - halfSize, 0.f)) <= radius + other.radius;
  }
  // Swapped, the circle becomes `other` and the branch above answers, so this recurses only once.
  if (halfSize == Vec2{}) return other.Overlaps(*this);
  // Two boxes are apart only if one of their sides separates them.
  for (const Vec2 side : {axis, Across(axis), other.axis, Across(other.axis)}) {
    if (std::abs(glm::dot(between, side)) > Reach(*this, side) + Reach(other, side)) return false;
  }
  return true;
}

Bounds Shape::Extent() const {
  const Vec2 reach = Vec2(Reach(*this, {1, 0}), Reach(*this, {0, 1})) + radius;
  return {center - reach, center + reach};
}

Shape ShapedComponent::WorldShape() const {
  const Affine toWorld = Owner().ToWorld();
  const Vec2 scale(glm::length(toWorld.x), glm::length(toWorld.y));
  // A circle stays round under uneven scale and takes the larger one: radius 0.5 at scale (1, 3)
  // becomes 1.5.
  if (size == Vec2{}) return {.center = toWorld(offset), .radius = radius * std::max(scale.x, scale.y)};
  // At zero x scale there is no direction to normalise, so the axis falls back to the world's x.
  return {.center = toWorld(offset),
          .halfSize = size * scale / 2.f,
          .axis = scale.x > 0 ? toWorld.x / scale.x : Vec2(1, 0)};
}
