/*
 * Reads '#rrggbb' or '#rrggbbaa' into channels from 0 to 1, and gives nothing for other text.
 */
#include "engine/content/color_text.h"

#include <charconv>
#include <cstdint>

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // Six digits get full alpha: 45a8ff becomes 45a8ffff, whose red is 69 / 255.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}
