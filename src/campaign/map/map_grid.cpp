/*
 * Reads a picture drawn in text and separates its marks from its terrain. The constructor splits
 * the text into rows of equal length and then calls TakeMarks, which notes the cells of each mark
 * and puts terrain in their place. Rows stay stored from the top while cells count from the
 * bottom, so every access by cell goes through RowOf.
 */
#include "campaign/map/map_grid.h"

#include <fmt/core.h>

#include <cctype>
#include <sstream>

MapGrid::MapGrid(const Node& picture, int chapter) : origin_(chapter * kChapterPitch, 0) {
  std::istringstream lines(picture.Text());
  for (std::string line; std::getline(lines, line);) rows_.push_back(line);
  if (rows_.empty()) picture.Fail("the grid is empty");
  size_ = Cell(rows_.front().size(), rows_.size());
  if (size_.x > kMaxWidth) picture.Fail(fmt::format("a grid is at most {} cells wide", kMaxWidth));
  for (size_t row = 0; row < rows_.size(); ++row) {
    if (std::ssize(rows_[row]) == size_.x) continue;
    // The first row is reported one line below the node's own place, the next two lines below, and
    // so on.
    throw ContentError({picture.place.file, picture.place.line + 1 + static_cast<int>(row)},
                       fmt::format("this row has {} cells, the first has {}", rows_[row].size(), size_.x));
  }
  TakeMarks();
}

void MapGrid::TakeMarks() {
  // The terrain is set only after the scan, so a mark that turns into road does not count as a
  // road neighbour for the mark beside it.
  std::vector<std::pair<Cell, char>> beneath;
  for (Cell cell{}; cell.y < size_.y; ++cell.y) {
    for (cell.x = 0; cell.x < size_.x; ++cell.x) {
      const char mark = At(cell);
      // The cast is needed because isalnum is undefined for negative values, which a plain char
      // can hold.
      if (mark != kHero && !std::isalnum(static_cast<unsigned char>(mark))) continue;
      marks_[mark].push_back(cell);
      const auto roads = std::ranges::count_if(kFourWays, [&](Cell way) { return At(cell + way) == kRoad; });
      beneath.emplace_back(cell, roads >= 2 ? kRoad : kGrass);
    }
  }
  for (const auto& [cell, terrain] : beneath) Set(cell, terrain);
}

char MapGrid::At(Cell cell) const {
  const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y;
  return isInside ? rows_[RowOf(cell)][static_cast<size_t>(cell.x)] : kWild;
}

const std::vector<Cell>& MapGrid::CellsOf(std::string_view mark, const Node& asker) const {
  const auto found = mark.size() == 1 ? marks_.find(mark.front()) : marks_.end();
  if (found == marks_.end()) asker.Fail(fmt::format("there is no '{}' in the grid", mark));
  return found->second;
}

// Both runs stop at the picture's edge at the latest, since all beyond it is wild. In an upright
// corridor 2 wide and 9 high the result is 2 by 1, and on a tie the horizontal run is taken. The
// half cells move the ends from the cells' centres to their outer edges.
Bounds MapGrid::PassageAt(Cell cell) const {
  const auto runAlong = [&](Cell way) {
    Cell first = cell, last = cell;
    while (IsWalkable(first - way)) first -= way;
    while (IsWalkable(last + way)) last += way;
    return Bounds{Center(first) - 0.5f, Center(last) + 0.5f};
  };
  const Bounds across = runAlong({1, 0}), up = runAlong({0, 1});
  return across.Size().x <= up.Size().y ? across : up;
}
