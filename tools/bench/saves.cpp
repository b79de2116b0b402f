#include <fmt/core.h>

#include "bench/measures.h"
#include "bench/timed_game.h"
#include "data/game_data.h"
#include "data/records/campaign_progress.h"
#include "engine/store/prefs.h"
#include "engine/store/prefs_file.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStarts = 5;
constexpr const char* kRecord = PrefsKey::CAMPAIGN_PROGRESS_KEY;

// A campaign whose collected objects are far more than all the maps hold.
std::string CampaignWithObjects(int objects) {
  std::string text = R"({"_dictActiveObject": {)";
  for (int i = 0; i < objects; ++i) text += fmt::format(R"({}"campaign-{}Easy": 1)", i ? ", " : "", i);
  return text + "}}";
}

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// From the start to a second of play, as build/drive gives it, on a save that holds only that campaign, if any.
double TimeOneStart(const std::string& campaign) {
  const ScratchFolder dataFolder;
  if (!campaign.empty()) PrefsFile(dataFolder.Path() + "/prefs.db").Write({{kRecord, campaign}}, {kRecord});
  const auto start = Clock::now();
  Harness game({.dataDir = dataFolder.Path(), .echoLogFrom = Log::Level::Warning});
  game.Start();
  game.RunFor(1);
  if (!game.Quit() || !game.CaughtErrors().empty()) throw std::runtime_error("The game did not start cleanly.");
  return Milliseconds(start);
}

void ReportStarts(const std::string& save, const std::string& campaign) {
  FrameTimes starts;
  for (int i = 0; i < kStarts; ++i) starts.ms.push_back(TimeOneStart(campaign));
  std::ranges::sort(starts.ms);
  fmt::print("start save={} starts={} median_ms={:.0f} longest_ms={:.0f}\n", save, kStarts, starts.Percentile(50),
             starts.Percentile(100));
}

}  // namespace

void MeasureSavedMap(int entries) {
  const std::string campaign = CampaignWithObjects(entries);
  const std::string big = fmt::format("map-{}", entries);
  ReportStarts("new", "");
  ReportStarts(big, campaign);

  // The record alone, as the game reads it at the start and writes it at each save.
  const ScratchFolder dataFolder;
  Harness game({.dataDir = dataFolder.Path(), .echoLogFrom = Log::Level::Warning});
  game.Start();
  BOCampaignProgress& record = GameData::UserData().BOCampaignProgress;
  Prefs::SetString(kRecord, campaign);
  const auto read = Clock::now();
  record.Load();
  const double readMs = Milliseconds(read);
  if (!record.IsCollectedObjectInMap(fmt::format("campaign-{}", entries - 1)))
    throw std::runtime_error("The campaign was not read.");
  record.SetDirty();
  const auto write = Clock::now();
  record.Save();
  const double writeMs = Milliseconds(write);
  if (Prefs::GetString(kRecord).size() < campaign.size()) throw std::runtime_error("The campaign was not written.");
  fmt::print("record {} {} read_ms={:.0f} write_ms={:.0f}\n", kRecord, big, readMs, writeMs);
}
