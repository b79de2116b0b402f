#include "engine/navigation/walk_grid.h"

#include "engine/navigation/nav_ground.h"

WalkGrid WalkGrid::Of(const NavGround& ground) {
  const Bounds extent = ground.Extent();
  WalkGrid grid{extent.min, {RoundToInt(extent.Size().x / kSquare), RoundToInt(extent.Size().y / kSquare)}};
  for (int y = 0; y < grid.size.y; ++y) {
    for (int x = 0; x < grid.size.x; ++x) grid.walkable.push_back(ground.IsWalkable(grid.CenterOf(x, y)));
  }
  return grid;
}

void WalkGrid::Cut(const Shape& shape) {
  // A little less than a square, so that a shape which ends on a line leaves the next square free.
  const Vec2 halfSize(kSquare / 2 - 0.01f);
  const Bounds extent = shape.Extent();
  const Vec2 first = (extent.min - origin) / kSquare, last = (extent.max - origin) / kSquare;
  for (int y = std::max(0, FloorToInt(first.y)); y <= std::min(size.y - 1, FloorToInt(last.y)); ++y) {
    for (int x = std::max(0, FloorToInt(first.x)); x <= std::min(size.x - 1, FloorToInt(last.x)); ++x) {
      if (shape.Overlaps({.center = CenterOf(x, y), .halfSize = halfSize})) walkable[y * size.x + x] = false;
    }
  }
}
