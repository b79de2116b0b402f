#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

// Red, green, blue and alpha in memory order. The colour is not multiplied by the alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

Pixel ToPixel(Color color);

// A rectangle of pixels, counted from the top left.
struct PixelRect {
  Cell at{}, size{};
  bool operator==(const PixelRect&) const = default;
};

// A picture in memory, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Cell size, Pixel fill = {}) : size_(size), pixels_(static_cast<size_t>(size.x) * size.y, fill) {}

  Cell Size() const { return size_; }
  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * size_.x + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * size_.x + x]; }
  int RowBytes() const { return size_.x * static_cast<int>(sizeof(Pixel)); }

  bool IsOpaque() const;
  // A large opaque rectangle around that pixel, less its rim, which filtering mixes with what lies outside.
  PixelRect OpaqueAround(Cell seed) const;
  // What is not clear and one pixel around it, as far as the bitmap goes; empty when all is clear.
  PixelRect Inked() const;
  // A copy of that part inside a border of one pixel that repeats its edge, so that filtering never
  // reaches a neighbour in the atlas.
  Bitmap Padded(const PixelRect& part) const;
  // Gives each all but clear pixel the colour of an inked neighbour. Filtering would otherwise mix in black.
  void Bleed();
  void Paste(const Bitmap& source, Cell at);

 private:
  Cell size_{};
  std::vector<Pixel> pixels_;
};
