#pragma once

#include <string>
#include <string_view>

// The game's UTC clock, to the second, as text: UtcText("{:%Y%m%d}") is "20260305".
std::string UtcText(std::string_view format);
