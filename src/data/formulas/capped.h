#pragma once

#include "engine/core/math.h"

// Sums and products that stop at the ends of an int, for numbers that come from a save.
inline int CappedSum(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
inline int CappedProduct(int a, int b) { return TruncateToInt(static_cast<double>(a) * b); }
