#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

// The scene's walkable ground. A scene has one; without it agents stand still. Either a rectangle
// centred on the object:
//   NavGround: {size: [9, 30]}
// or a grid whose bottom left corner is at the object, written top row first:
//   NavGround: {cellSize: 1, rows: ["#..#", "....", "##.#"]}
// Every character not in `blocked` is walkable. It is read when it becomes live: to change it, disable it first.
class NavGround : public Component {
 public:
  // In the world.
  Bounds Extent() const;
  // Whether an agent may stand there, obstacles aside.
  bool IsWalkable(Vec2 point) const;

  void Check(Findings& findings) const override;

  Vec2 size{};
  std::vector<std::string> rows;
  float cellSize = 1;
  std::string blocked = "# ";
  // How far an agent's centre keeps from a grid's blocked cells and its rim.
  float clearance = 0.25f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  FIELDS(NavGround, size, rows, cellSize, blocked, clearance)
};
