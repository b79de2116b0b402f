#pragma once

#include "engine/core/math.h"

// What stands lower on the field is drawn in front.
inline int DrawOrderAt(Vec3 position) { return RoundToInt(-100 * position.y); }
