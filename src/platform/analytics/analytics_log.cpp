/*
 * Appends events as JSON lines to a file in the data folder and moves that file aside once it is
 * full. Requests for a check collect in the per-run Checks and are answered together, at the end
 * of the frame or on suspend, whichever comes first. LogEvent writes at once and never rotates, so
 * the size limit takes effect only when a check runs.
 */
#include "platform/analytics/analytics_log.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/scenes.h"
#include "engine/core/app.h"
#include "engine/core/per_run.h"
#include "engine/core/utc_text.h"

namespace {

std::filesystem::path File() { return App::Options().dataDir + "/analytics.jsonl"; }

AnalyticsStatus MakeRoom() {
  std::error_code unknown, stuck;
  const uintmax_t size = std::filesystem::file_size(File(), unknown);
  // A file of exactly 131072 bytes already rotates. When the size cannot be read, as before the
  // first event, rotation is skipped and the append below creates the file.
  if (!unknown && size >= AnalyticsLog::kMaxFileBytes) {
    std::filesystem::rename(File(), File().replace_extension(".old.jsonl"), stuck);
  }
  const bool usable = !stuck && std::ofstream(File(), std::ios::app).is_open();
  return usable ? AnalyticsStatus::Available : AnalyticsStatus::UnavailableFile;
}

void AnswerChecks();

struct Checks {
  // No frame follows the last one.
  Checks() { App::OnSuspend().Add(&Scenes::RunHost(), &AnswerChecks); }

  std::vector<std::function<void(AnalyticsStatus)>> waiting;
};

void AnswerChecks() {
  // The list is emptied before the calls, so a callback that asks for another check joins a fresh
  // list instead of changing the one being walked.
  for (const auto& onChecked : std::exchange(PerRun<Checks>().waiting, {})) onChecked(MakeRoom());
}

}  // namespace

AnalyticsLog& AnalyticsLog::Default() { return PerRun<AnalyticsLog>(); }

void AnalyticsLog::CheckAndFix(std::function<void(AnalyticsStatus)> onChecked) {
  PerRun<Checks>().waiting.push_back(std::move(onChecked));
  Scenes::RunHost().After(Wait::EndOfFrame(), &AnswerChecks);
}

void AnalyticsLog::LogEvent(std::string_view name) const {
  const nlohmann::json line{{"event", name}, {"time", UtcText("{:%FT%TZ}")}};
  std::ofstream file(File(), std::ios::app);
  if (!(file << line.dump() << std::endl)) Log::Error("Cannot write the event {} to {}", name, File().string());
}
