#include "platform/analytics/analytics_log.h"

#include <fmt/chrono.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/scenes.h"
#include "engine/core/app.h"
#include "engine/core/per_run.h"

AnalyticsLog& AnalyticsLog::Default() { return PerRun<AnalyticsLog>(); }

std::filesystem::path AnalyticsLog::File() { return App::Options().dataDir + "/analytics.jsonl"; }

void AnalyticsLog::CheckAndFix(std::function<void(AnalyticsStatus)> onChecked) {
  Scenes::RunHost().After(Wait::NextFrame(), [onChecked = std::move(onChecked)] {
    std::error_code unknown, stuck;
    if (const uintmax_t size = std::filesystem::file_size(File(), unknown); !unknown && size >= kMaxFileBytes) {
      std::filesystem::rename(File(), File().replace_extension(".old.jsonl"), stuck);
    }
    const bool usable = !stuck && std::ofstream(File(), std::ios::app).is_open();
    onChecked(usable ? AnalyticsStatus::Available : AnalyticsStatus::UnavailableFile);
  });
}

void AnalyticsLog::LogEvent(std::string_view name) const {
  const std::tm utc = fmt::gmtime(std::chrono::system_clock::to_time_t(Time::Utc()));
  const nlohmann::json line{{"event", name}, {"time", fmt::format("{:%FT%TZ}", utc)}};
  std::ofstream file(File(), std::ios::app);
  if (!(file << line.dump() << std::endl)) Log::Error("Cannot write the event {} to {}", name, File().string());
}
