#pragma once

#include <vector>

#include "data/cards/card_enums.h"
#include "engine/core/math.h"

namespace GameExtentions {

// The places of the largest squad of that size: nine small units, two large ones or one giant. Rows run
// to the left, and follow each other upwards for team A and downwards for team B.
std::vector<Vec2> GetTeamPosition(Vec2 mainPos, bool isTeamA, UnitSize unitSize);

}  // namespace GameExtentions
