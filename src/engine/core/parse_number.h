#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// The number that the whole text spells, in any locale. Nothing when there is more to it, or it is out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}
