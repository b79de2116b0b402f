/*
 * Passes each line to the run's logger, which writes to standard error and, once Open has added
 * it, a rotating file, and then to the listener if one is set.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>

#include "engine/core/per_run.h"

namespace {

// 1 << 20 is 1,048,576 bytes; with the one older file that is kept, the log takes about twice
// that.
constexpr size_t kMaxFileBytes = 1 << 20;

spdlog::level::level_enum ToLibrary(Log::Level level) {
  // Indexed by Log::Level, so the entries must keep the order of that enum.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
  return kLevels[static_cast<size_t>(level)];
}

struct LogState {
  spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::function<void(Log::Level, std::string_view)> listener;
};

}  // namespace

void Log::Open(const std::string& file, Level echoFrom) {
  spdlog::logger& logger = PerRun<LogState>().logger;
  logger.sinks().front()->set_level(ToLibrary(echoFrom));
  try {
    logger.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1));
  } catch (const spdlog::spdlog_ex& error) {
    // Standard error is the only sink at this point, so the warning appears there if echoFrom lets
    // it through.
    Warning("There will be no log file: {}", error.what());
  }
  // A pattern reaches only the sinks present when it is set, so this follows the file sink.
  logger.set_pattern("%H:%M:%S.%e %L %v");
  logger.flush_on(spdlog::level::info);
}

void Log::Listen(std::function<void(Level, std::string_view)> listener) {
  PerRun<LogState>().listener = std::move(listener);
}

void Log::Write(Level level, std::string_view line) {
  auto& state = PerRun<LogState>();
  state.logger.log(ToLibrary(level), line);
  if (state.listener) state.listener(level, line);
}
