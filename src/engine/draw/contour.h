#pragma once

#include <vector>

#include "engine/core/math.h"

// The region in which a field, sampled on a grid, is above zero. Sample (x, y) lies at the point (x, y).
struct Contour {
  // `samples` holds rows of `width`, the lowest first; those around the border must be below zero.
  static Contour Trace(const std::vector<float>& samples, int width);

  // Three corners each.
  std::vector<Vec2> triangles;
  std::vector<std::vector<Vec2>> loops;
};
