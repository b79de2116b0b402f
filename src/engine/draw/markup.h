#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// A character of a text, and the colour that a tag gave it.
struct Letter {
  char32_t character;
  std::optional<Color> color;
};

// Colour tags in UTF-8 text. What is not a well-formed tag is text like any other, so "a < b" reads as written.
namespace Markup {

std::vector<Letter> Parse(std::string_view text);
std::string Strip(std::string_view text);

}  // namespace Markup
