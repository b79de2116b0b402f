#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// The game's log: game.log in the data folder, and standard error from a chosen level up.
namespace Log {

enum class Level { Info, Warning, Error, Silent };

void Open(const std::string& file, Level echoFrom);
// Hands every further line of this run to `listener` as well.
void Listen(std::function<void(Level, std::string_view)> listener);
void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
