#pragma once

#include <array>

// Asks for a store review at the moments when the player has just done well.
namespace RatingHandle {

inline constexpr std::array ListTowerLevelShowRating{10, 20, 30};

void OnUserLevelup();
void OnLegendTowerCompleted(int level);

}  // namespace RatingHandle
