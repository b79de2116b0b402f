#pragma once

#include "engine/draw/render/bitmap.h"

class Sprite;

// The sprite's whole box on exactly so many pixels.
Bitmap RasteriseSprite(const Sprite& sprite, Cell size);
