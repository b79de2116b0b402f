#pragma once

#include <string_view>

// Takes one character of UTF-8 off the front of a text that is not empty. A byte that begins no character, or a
// character cut short, gives U+FFFD and costs one byte.
char32_t TakeCharacter(std::string_view& text);
