#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

// The debug facade: its log calls are empty in the game, while its assertions still throw.
namespace DebugCustom {

inline void Log(const auto&...) {}
inline void LogFormat(const auto&...) {}
inline void LogWarning(const auto&...) {}
inline void LogError(const auto&...) {}

template <class... Args>
void Assert(bool condition, std::string_view format = {}, const Args&... args) {
  if (condition) return;
  throw std::runtime_error(sizeof...(args) == 0 ? std::string(format)
                                                : fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace DebugCustom
