#include "engine/draw/render/bitmap.h"

#include <glm/common.hpp>
#include <tuple>

Pixel ToPixel(Color color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool Bitmap::IsOpaque() const {
  // Where two smoothed edges meet, the rasteriser leaves a trace of transparency.
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a >= 250; });
}

PixelRect Bitmap::Inked() const {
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
  first = glm::max(first - 1, 0);
  return {first, glm::min(last + 2, size_) - first};
}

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

void Bitmap::Bleed() {
  const auto spread = [](Pixel& a, Pixel& b) {
    // The colour of a pixel this faint is lost in the rasteriser's rounding.
    constexpr int kFaint = 16;
    if ((a.a < kFaint) == (b.a < kFaint)) return;
    const auto& [faint, inked] = a.a < kFaint ? std::tie(a, b) : std::tie(b, a);
    faint = {inked.r, inked.g, inked.b, faint.a};
  };
  for (int y = 0; y + 1 < size_.y; ++y) {
    for (int x = 0; x + 1 < size_.x; ++x) {
      spread(At(x, y), At(x + 1, y + 1));
      spread(At(x + 1, y), At(x, y + 1));
      spread(At(x, y), At(x + 1, y));
      spread(At(x, y), At(x, y + 1));
    }
  }
}

void Bitmap::Paste(const Bitmap& source, Cell at) {
  for (int y = 0; y < source.size_.y; ++y) std::copy_n(&source.At(0, y), source.size_.x, &At(at.x, at.y + y));
}
