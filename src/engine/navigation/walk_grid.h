#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/shape.h"

class NavGround;

// The ground as small squares, each walkable or not: what a mesh is built from.
struct WalkGrid {
  static constexpr float kSquare = 0.25f;

  static WalkGrid Of(const NavGround& ground);

  // Blocks every square that the shape reaches into.
  void Cut(const Shape& shape);
  bool IsWalkable(int x, int y) const { return walkable[y * size.x + x]; }
  Vec2 CenterOf(int x, int y) const { return origin + (Vec2(x, y) + 0.5f) * kSquare; }
  bool operator==(const WalkGrid&) const = default;

  // The bottom left corner, in the world.
  Vec2 origin{};
  Cell size{};
  std::vector<uint8_t> walkable;
};
