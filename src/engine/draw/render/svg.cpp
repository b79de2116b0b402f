/*
 * Rasterises a sprite by wrapping its markup in an svg element whose viewBox picks the wanted
 * rows. Large pictures are split into bands, which threads draw and paste into one bitmap.
 */
#include "engine/draw/render/svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <future>

#include "engine/draw/render/surface.h"
#include "engine/draw/sprite.h"

namespace {

// A backdrop is shared out among threads in bands: few, so that the frame keeps some cores.
constexpr int kPixelsPerBand = 200'000;
// From 400,000 pixels there are two bands, from 600,000 three.
constexpr int kMostBands = 3;

Bitmap RasteriseRows(const Sprite& sprite, Cell size, int first, int count) {
  const Bounds& box = sprite.Box();
  const double unitsPerRow = static_cast<double>(box.Size().y) / size.y;
  // SVG counts y downwards, so the box's top, at max.y, becomes -max.y.
  const std::string svg = fmt::format(
      R"(<svg width="{}" height="{}" viewBox="{} {:f} {} {:f}" preserveAspectRatio="none">{}</svg>)", size.x, count,
      box.min.x, first * unitsPerRow - box.max.y, box.Size().x, count * unitsPerRow, sprite.Markup());
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSVG_RW(source);
  SDL_RWclose(source);
  return TakeSurface(surface);
}

}  // namespace

Bitmap RasteriseSprite(const Sprite& sprite, Cell size) {
  const int bands = std::min(size.x * size.y / kPixelsPerBand, kMostBands);
  if (bands < 2) return RasteriseRows(sprite, size, 0, size.y);

  Bitmap whole(size);
  // Declared after the bitmap, so that if one job throws, the other futures still wait for their
  // threads before the bitmap goes.
  std::vector<std::future<void>> jobs;
  for (int band = 0; band < bands; ++band) {
    // 100 rows in three bands start at 0, 33 and 66, without a gap.
    const int first = size.y * band / bands, count = size.y * (band + 1) / bands - first;
    jobs.push_back(std::async(std::launch::async, [&, first, count] {
      whole.Paste(RasteriseRows(sprite, size, first, count), {0, first});
    }));
  }
  for (auto& job : jobs) job.get();
  return whole;
}
