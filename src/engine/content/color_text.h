#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

// "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);
