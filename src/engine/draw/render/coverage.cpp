/*
 * Keeps a grid of bytes over the screen, set where something opaque covers a cell. Reset must come
 * first, since it sets the grid's scale and size. Add rounds its box inwards and InSight rounds
 * outwards, so a partly covered cell still counts as seen.
 */
#include "engine/draw/render/coverage.h"

#include <cstring>
#include <glm/common.hpp>

namespace {

// On a screen 1280 high, a cell is 4 by 4 pixels.
constexpr float kRows = 320;
// Spares a box that ends with the screen from rounding errors.
constexpr float kSlack = 0.01f;

}  // namespace

void Coverage::Reset(const Bounds& screen) {
  screen_ = screen;
  cellsPerPixel_ = kRows / screen.Size().y;
  size_ = glm::ceil(screen.Size() * cellsPerPixel_);
  cells_.assign(static_cast<size_t>(size_.x) * size_.y, 0);
}

void Coverage::Add(const Bounds& opaque) {
  const Cell first = glm::max(Cell(glm::ceil((opaque.min - screen_.min) * cellsPerPixel_ - kSlack)), 0);
  Cell end = glm::min(Cell((opaque.max - screen_.min) * cellsPerPixel_ + kSlack), size_);
  // The last column may reach past the screen.
  if (opaque.max.x + kSlack >= screen_.max.x) end.x = size_.x;
  // A negative width would turn into a huge count for memset.
  if (end.x <= first.x) return;
  for (int y = first.y; y < end.y; ++y) std::memset(&cells_[y * size_.x + first.x], 1, end.x - first.x);
}

std::optional<Bounds> Coverage::InSight(const Bounds& box) const {
  const Cell first = glm::max(Cell((box.min - screen_.min) * cellsPerPixel_), 0);
  const Cell end = glm::min(Cell(glm::ceil((box.max - screen_.min) * cellsPerPixel_)), size_);
  // Starts inside out, so that a fully covered box is recognised below.
  Cell firstSeen = end, endSeen = first;
  for (int y = first.y; y < end.y; ++y) {
    const uint8_t* row = &cells_[y * size_.x];
    int left = first.x, right = end.x;
    while (left < right && row[left]) ++left;
    // Past this check an open cell exists, which stops the next loop.
    if (left >= right) continue;
    while (row[right - 1]) --right;
    firstSeen = glm::min(firstSeen, Cell(left, y));
    endSeen = glm::max(endSeen, Cell(right, y + 1));
  }
  if (endSeen.y <= firstSeen.y) return std::nullopt;
  return Bounds{screen_.min + Vec2(firstSeen) / cellsPerPixel_, screen_.min + Vec2(endSeen) / cellsPerPixel_};
}
