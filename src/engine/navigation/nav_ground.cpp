/*
 * Decides where an agent's centre may stand, on a plain rectangle or a grid of characters, and
 * registers the ground with the crowd while it is enabled.
 */
#include "engine/navigation/nav_ground.h"

#include "engine/content/findings.h"
#include "engine/navigation/crowd.h"

Bounds NavGround::Extent() const {
  const Vec2 origin = Position();
  if (rows.empty()) return {origin - size / 2.f, origin + size / 2.f};
  const size_t columns = std::ranges::max_element(rows, {}, &std::string::size)->size();
  return {origin, origin + Vec2(columns, rows.size()) * cellSize};
}

bool NavGround::IsWalkable(Vec2 point) const {
  if (rows.empty()) return Extent().Contains(point);
  const Vec2 local = point - Vec2(Position());
  // Testing the four corners of a square around the point is enough while a cell is wider than
  // twice the clearance, as Check demands.
  for (const float y : {local.y - clearance, local.y + clearance}) {
    if (y < 0 || y >= static_cast<float>(rows.size()) * cellSize) return false;
    // Rows are written top first, so y counts from the end: with three rows and cellSize 1, y =
    // 0.4 reads rows[2]. The min catches a quotient that rounds up to the row count.
    const std::string& row = rows[rows.size() - 1 - std::min(static_cast<size_t>(y / cellSize), rows.size() - 1)];
    for (const float x : {local.x - clearance, local.x + clearance}) {
      if (x < 0) return false;
      const auto column = static_cast<size_t>(x / cellSize);
      if (column >= row.size() || std::ranges::count(blocked, row[column]) > 0) return false;
    }
  }
  return true;
}

void NavGround::Check(Findings& findings) const {
  findings.Require(rows.empty() == (size.x > 0 && size.y > 0), Where(), "the ground needs either a size or rows");
  findings.Require(rows.empty() || cellSize > 2 * clearance, Where(), "the clearance leaves no room in a cell");
}

void NavGround::OnEnable() { Crowd::Get().SetGround(*this); }

void NavGround::OnDisable() { Crowd::Get().RemoveGround(*this); }
