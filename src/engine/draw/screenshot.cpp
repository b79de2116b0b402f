/*
 * Draws the scene into memory and keeps a copy of the picture, to be read by pixel or saved as a
 * PNG.
 */
#include "engine/draw/screenshot.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/app.h"
#include "engine/core/per_run.h"
#include "engine/draw/painter.h"
#include "engine/draw/render/picture_device.h"
#include "engine/draw/render/surface.h"
#include "engine/draw/scene_drawing.h"

Screenshot Screenshot::Take() {
  // Kept for the run, so that later shots find their sprites rasterised.
  struct Studio {
    // Must stay above the painter, which is constructed from it.
    PictureDevice device;
    Painter painter{device};
  };
  auto& [device, painter] = PerRun<Studio>();
  device.Reset(Screen::Size());
  painter.Begin({}, Screen::Size());
  DrawScene(painter);
  painter.End();

  Screenshot shot;
  // A copy, since the next shot resets the device.
  shot.picture_ = device.Picture();
  return shot;
}

Color Screenshot::At(Cell pixel) const {
  // The bitmap starts at the top: of 720 rows, y = 0 reads row 719.
  const auto [r, g, b, a] = picture_.At(pixel.x, Size().y - 1 - pixel.y);
  return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

void Screenshot::SavePng(const std::string& file) const {
  if (IMG_SavePNG(SurfaceOver(picture_).get(), file.c_str()) != 0)
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file, SDL_GetError()));
}
