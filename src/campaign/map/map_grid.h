#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/math.h"

// A chapter's picture. Cell (0,0) is its bottom left and is one world unit wide. Letters, digits and '@'
// are marks, which say where objects stand; every other character is terrain.
class MapGrid {
 public:
  static constexpr char kWild = '#', kGrass = '.', kRoad = '=', kWater = '~';
  // Blocked like the wild, but nothing grows on it.
  static constexpr char kBare = '_';
  static constexpr char kHero = '@';

  // Each chapter lies so many cells to the right of the one before, since all share one list of cleared fog.
  static constexpr int kChapterPitch = 100;
  static constexpr int kMaxWidth = 80;

  MapGrid(const Node& picture, int chapter);

  Cell Size() const { return size_; }
  // The world's cell of (0,0).
  Cell Origin() const { return origin_; }
  Vec2 Center(Cell cell) const { return Vec2(origin_ + cell) + 0.5f; }

  // All is wild beyond the picture. Under a mark lies road if two of its neighbours are, and else grass.
  char At(Cell cell) const;
  void Set(Cell cell, char terrain) { rows_[RowOf(cell)][static_cast<size_t>(cell.x)] = terrain; }
  bool IsWalkable(Cell cell) const { return At(cell) == kGrass || At(cell) == kRoad; }
  // The terrain, top row first.
  const std::vector<std::string>& Rows() const { return rows_; }

  // The cells of each mark, from the bottom row up and from the left.
  const std::map<char, std::vector<Cell>>& Marks() const { return marks_; }
  // Fails at `asker` when the grid has no such mark.
  const std::vector<Cell>& CellsOf(std::string_view mark, const Node& asker) const;

  // The shorter of the two straight runs of walkable cells through this one, in the world: what a guard
  // there must cover to close the way.
  Bounds PassageAt(Cell cell) const;

 private:
  size_t RowOf(Cell cell) const { return static_cast<size_t>(size_.y - 1 - cell.y); }
  void TakeMarks();

  std::vector<std::string> rows_;
  Cell size_{};
  Cell origin_;
  std::map<char, std::vector<Cell>> marks_;
};

inline constexpr Cell kFourWays[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
