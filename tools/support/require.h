#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// How a bot gives up: it throws, with the reason.
inline void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::runtime_error(std::string(otherwise));
}
