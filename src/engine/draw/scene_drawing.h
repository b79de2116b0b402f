#pragma once

class Painter;

// Draws the stage between a painter's Begin and End: the world as the main camera sees it, sorted as
// drawable.h says, and then each active canvas by its order.
void DrawScene(Painter& painter);
