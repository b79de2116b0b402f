#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/draw/render/bitmap.h"

// Takes over what an SDL library has drawn, and frees it. Throws SDL's error when given null.
Bitmap TakeSurface(SDL_Surface* surface);

// The bitmap's own pixels as a surface, for SDL to read.
std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> SurfaceOver(const Bitmap& bitmap);
