/*
 * Converts between SDL surfaces and bitmaps: TakeSurface copies the pixels, SurfaceOver only
 * points at them.
 */
#include "engine/draw/render/surface.h"

#include <stdexcept>

Bitmap TakeSurface(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  Bitmap bitmap({surface->w, surface->h});
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, 0), bitmap.RowBytes());
  SDL_FreeSurface(surface);
  return bitmap;
}

// The bitmap must outlive the surface and keep its size. SDL asks for a mutable pointer, hence the
// cast.
std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> SurfaceOver(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&bitmap.At(0, 0)), bitmap.Size().x, bitmap.Size().y, 32,
                                             bitmap.RowBytes(), SDL_PIXELFORMAT_RGBA32),
          &SDL_FreeSurface};
}
