#pragma once

#include "engine/core/math.h"

class Object;
class Painter;

// Draws the stage between a painter's Begin and End: the world as the main camera sees it, sorted as
// drawable.h says, and then each active canvas by its order.
void DrawScene(Painter& painter);

// From art units around an object to the world, or to screen pixels if it is under a canvas.
Affine ArtToWorld(const Object& object);
