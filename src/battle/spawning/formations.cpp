#include "battle/spawning/formations.h"

#include <span>

namespace {

// Rows are slightly staggered, so that no two units tie in the drawing order.
// clang-format off
constexpr Vec2 StaticSmallList[] = {{0.01f, 0.01f}, {-0.5f, 0.02f}, {-1, 0.02f},
                                    {0.01f, 0.5f},  {-0.5f, 0.51f}, {-1, 0.52f},
                                    {0.01f, 1},     {-0.5f, 0.99f}, {-1, 0.98f}};
constexpr Vec2 StaticMediumList[] = {{0.01f, 0.01f}, {-1, 0.02f},  {-2, 0.02f},
                                     {0.01f, 0.75f}, {-1, 0.751f}, {-2, 0.752f},
                                     {0.01f, 1.5f},  {-1, 1.49f},  {-2, 1.48f}};
// clang-format on
constexpr Vec2 StaticLargeList[] = {{0.75f, 0}, {-0.75f, 0.01f}};
constexpr Vec2 StaticGigantList[] = {{0.75f, 0}};

// Turns the rows downwards, for the player's side.
constexpr Vec2 V2LeftUp{1, -1};

std::span<const Vec2> OffsetsOf(UnitSize unitSize) {
  switch (unitSize) {
    case UnitSize::Mini:
      return StaticSmallList;
    case UnitSize::Medium:
      return StaticMediumList;
    case UnitSize::Large:
      return StaticLargeList;
    default:
      return StaticGigantList;
  }
}

}  // namespace

std::vector<Vec2> GameExtentions::GetTeamPosition(Vec2 mainPos, bool isTeamA, UnitSize unitSize) {
  const Vec2 side = isTeamA ? Vec2(1) : V2LeftUp;
  std::vector<Vec2> positions;
  for (const Vec2 offset : OffsetsOf(unitSize)) positions.push_back(mainPos + offset * side);
  return positions;
}
