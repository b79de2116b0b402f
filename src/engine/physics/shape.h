#pragma once

#include "engine/core/component.h"

// A circle or a turned box in the world, edges included: a box of `halfSize` grown by `radius`, of
// which one is zero.
struct Shape {
  bool Contains(Vec2 point) const { return Overlaps({.center = point}); }
  bool Overlaps(const Shape& other) const;
  // The upright box around it.
  Bounds Extent() const;
  bool operator==(const Shape&) const = default;

  Vec2 center{};
  Vec2 halfSize{};
  float radius = 0;
  // The box's own x direction.
  Vec2 axis{1, 0};
};

// A component that covers part of the world: a circle of `radius`, or a box when `size` is given. It
// sits at `offset` from its object, and moves, turns and scales with it.
class ShapedComponent : public Component {
 public:
  Shape WorldShape() const;

  float radius = 0.5f;
  Vec2 size{};
  Vec2 offset{};

  FIELDS(ShapedComponent, radius, size, offset)
};
