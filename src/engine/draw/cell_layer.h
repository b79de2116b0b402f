#pragma once

#include <string>
#include <vector>

#include "engine/draw/drawable.h"

// A grid in the world whose cells hold a tile or not. Cell (0,0) reaches from the object one `cellSize`
// right and up. The tiles are written as a picture, top row first, or as a filled rectangle:
//   {origin: [-2, 0], rows: ["..#..", ".###."]}      any character but '.' and ' ' is a tile
//   {origin: [-10, -4], filled: [20, 60]}
class CellLayer : public Drawable {
 public:
  Cell WorldToCell(Vec3 point) const;
  Vec3 CellCenter(Cell cell) const;

  bool HasTile(Cell cell) const;
  // Only cells within the authored rows or rectangle can hold one.
  void SetTile(Cell cell, bool present);
  void ClearTile(Cell cell) { SetTile(cell, false); }

  // In world units.
  float cellSize = 1;

 protected:
  // The authored cells: `Count()` across and up from `First()`.
  Cell First() const { return origin_; }
  Cell Count() const;
  // A cell's side in art units.
  float Pitch() const;
  virtual void OnTilesChanged() {}

 private:
  // Null outside the authored cells.
  char* TileAt(Cell cell) const;

  // The bottom left cell.
  Cell origin_{};
  std::vector<std::string> rows_;
  Cell filled_{};
  // Which characters of `rows` are tiles, for layers that share one picture. Empty means all.
  std::string marks_;

  mutable std::vector<char> tiles_;
  mutable Cell count_{};

  FIELDS(CellLayer, cellSize, origin_, rows_, filled_, marks_)
};
