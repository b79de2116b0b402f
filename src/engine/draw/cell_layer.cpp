/*
 * Holds a grid of tiles and converts between cells and world points. TileAt is the way to a tile
 * for both HasTile and SetTile. It calls Count, which unpacks the authored rows or rectangle into
 * tiles_, bottom row first.
 */
#include "engine/draw/cell_layer.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

Cell CellLayer::WorldToCell(Vec3 point) const {
  // Rounds down, so that -0.2 falls in cell -1 and not in cell 0.
  const Vec2 local = Owner().ToWorld().Inverse()(Vec2(point)) / cellSize;
  return {FloorToInt(local.x), FloorToInt(local.y)};
}

Vec3 CellLayer::CellCenter(Cell cell) const { return {Owner().ToWorld()((Vec2(cell) + 0.5f) * cellSize), 0}; }

bool CellLayer::HasTile(Cell cell) const {
  const char* tile = TileAt(cell);
  return tile && *tile;
}

void CellLayer::SetTile(Cell cell, bool present) {
  char* tile = TileAt(cell);
  if (tile && std::exchange(*tile, present) != present) OnTilesChanged();
}

float CellLayer::Pitch() const { return cellSize * kArtUnitsPerWorldUnit; }

Cell CellLayer::Count() const {
  // Unpacked on first use, since a neighbour may ask before this component's hooks have run.
  if (!tiles_.empty()) return count_;
  // Rows win over `filled`. The longest sets the width, and shorter ones have no tiles at their
  // right end.
  count_ = rows_.empty() ? Cell(std::max(filled_.x, 0), std::max(filled_.y, 0)) : Cell(0, rows_.size());
  for (const std::string& row : rows_) count_.x = std::max(count_.x, static_cast<int>(row.size()));
  tiles_.assign(static_cast<size_t>(count_.x) * count_.y, rows_.empty());
  for (size_t y = 0; y < rows_.size(); ++y) {
    // The picture's top row comes first, while cells count upwards.
    const std::string& row = rows_[rows_.size() - 1 - y];
    for (size_t x = 0; x < row.size(); ++x)
      tiles_[y * count_.x + x] =
          marks_.empty() ? row[x] != '.' && row[x] != ' ' : marks_.find(row[x]) != std::string::npos;
  }
  return count_;
}

char* CellLayer::TileAt(Cell cell) const {
  const Cell end = origin_ + Count();
  if (cell.x < origin_.x || cell.y < origin_.y || cell.x >= end.x || cell.y >= end.y) return nullptr;
  return &tiles_[static_cast<size_t>(cell.y - origin_.y) * count_.x + (cell.x - origin_.x)];
}
