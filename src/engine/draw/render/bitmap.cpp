/*
 * Prepares pixels for use as a texture: finds the inked part, adds a border, measures solid areas
 * and recolours faint pixels. Much of it serves texture filtering, which mixes neighbouring pixels
 * and would otherwise bring in colours from beyond a picture's edge or from under its clear parts.
 * Rectangles are a corner and a size, with rows running down.
 */
#include "engine/draw/render/bitmap.h"

#include <glm/common.hpp>
#include <tuple>

namespace {

// Where two smoothed edges meet, the rasteriser leaves a trace of transparency.
constexpr auto IsSolid = [](Pixel pixel) { return pixel.a >= 250; };

}  // namespace

Pixel ToPixel(Color color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool Bitmap::IsOpaque() const { return std::ranges::all_of(pixels_, IsSolid); }

// Grows greedily, so the result need not be the largest solid rectangle. Only the new row or
// column is tested at each step, and the bitmap's edge counts as not solid.
PixelRect Bitmap::OpaqueAround(Cell seed) const {
  const auto isSolid = [this](Cell first, Cell last) {
    if (first.x < 0 || first.y < 0 || last.x >= size_.x || last.y >= size_.y) return false;
    for (int y = first.y; y <= last.y; ++y) {
      if (!std::all_of(&At(first.x, y), &At(last.x, y) + 1, IsSolid)) return false;
    }
    return true;
  };
  if (!isSolid(seed, seed)) return {};

  // Each side in turn moves out by a pixel, until none can.
  Cell first = seed, last = seed;
  for (Cell before(-1); before != last - first;) {
    before = last - first;
    if (isSolid({first.x - 1, first.y}, {first.x - 1, last.y})) --first.x;
    if (isSolid({last.x + 1, first.y}, {last.x + 1, last.y})) ++last.x;
    if (isSolid({first.x, first.y - 1}, {last.x, first.y - 1})) --first.y;
    if (isSolid({first.x, last.y + 1}, {last.x, last.y + 1})) ++last.y;
  }
  // Gives up a pixel on each side: solid columns 4 to 9 yield a start of 5 and a width of 4. A run
  // of one or two yields nothing.
  return {first + 1, glm::max(last - first - 1, 0)};
}

PixelRect Bitmap::Inked() const {
  // These starting values lose to any inked pixel, and a `last` still at -1 means there was none.
  Cell first = size_, last(-1);
  for (int y = 0; y < size_.y; ++y) {
    int left = 0, right = size_.x - 1;
    while (left <= right && At(left, y).a == 0) ++left;
    if (left > right) continue;
    while (At(right, y).a == 0) --right;
    first = glm::min(first, Cell(left, y));
    last = glm::max(last, Cell(right, y));
  }
  if (last.x < 0) return {};
  // Keeps a pixel of margin where the bitmap has one: ink in columns 3 to 5 of 10 gives 2 to 6.
  first = glm::max(first - 1, 0);
  return {first, glm::min(last + 2, size_) - first};
}

// The border repeats the nearest edge pixel, corners included: three rows come out as 0, 0, 1, 2,
// 2. The part must not be empty.
Bitmap Bitmap::Padded(const PixelRect& part) const {
  Bitmap padded(part.size + 2);
  for (int y = 0; y < padded.size_.y; ++y) {
    const Pixel* row = &At(part.at.x, part.at.y + std::clamp(y - 1, 0, part.size.y - 1));
    padded.At(0, y) = row[0];
    std::copy_n(row, part.size.x, &padded.At(1, y));
    padded.At(part.size.x + 1, y) = row[part.size.x - 1];
  }
  return padded;
}

// Gives faint pixels the colour of an inked neighbour and leaves their alpha alone. They still
// count as faint afterwards, so colour travels one pixel and no further.
void Bitmap::Bleed() {
  const auto spread = [](Pixel& a, Pixel& b) {
    // The colour of a pixel this faint is lost in the rasteriser's rounding.
    constexpr int kFaint = 16;
    if ((a.a < kFaint) == (b.a < kFaint)) return;
    // The tie holds references, so the assignment below changes the bitmap itself.
    const auto& [faint, inked] = a.a < kFaint ? std::tie(a, b) : std::tie(b, a);
    faint = {inked.r, inked.g, inked.b, faint.a};
  };
  for (int y = 0; y + 1 < size_.y; ++y) {
    for (int x = 0; x + 1 < size_.x; ++x) {
      // Diagonals come first, so that a neighbour side by side has the last word within a step.
      spread(At(x, y), At(x + 1, y + 1));
      spread(At(x + 1, y), At(x, y + 1));
      spread(At(x, y), At(x + 1, y));
      spread(At(x, y), At(x, y + 1));
    }
  }
}

// Overwrites without blending or clipping; the source must fit at that place.
void Bitmap::Paste(const Bitmap& source, Cell at) {
  for (int y = 0; y < source.size_.y; ++y) std::copy_n(&source.At(0, y), source.size_.x, &At(at.x, at.y + y));
}
