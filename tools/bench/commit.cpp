#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/measures.h"
#include "bench/timed_game.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/store/prefs_file.h"

namespace {

// Enough for the 99th percentile to rest on a hundred frames, and for the write-ahead log to be folded into the file
// many times: the frames that fold it, and wait for the disk, are the longest.
constexpr int kGrants = 10'000;

struct Grant {
  const char* name;
  const SavedRecord& record;
  Action give;
};

// In chapter 4, with funds to spend.
void MakeWellUnderWay() {
  UserData& user = GameData::UserData();
  user.BOCampaignProgress.SetPassChapter(3, ChapterMode::Easy);
  for (int kill = 0; kill < 30; ++kill) user.BOProfile.OnKillMonster();
  using enum ConsumableType;
  for (const ConsumableType type : {GOLD, GEM, WOODS, STONE, MEDAL}) user.BOConsumable.Add(type, 100'000);
  OwnEverySoldier();
}

// The device and file system that hold `path`, for the figures are theirs.
std::string DiskOf(const std::string& path) {
  std::ifstream mounts("/proc/self/mounts");
  std::string device, point, kind, rest, disk = "an unknown disk";
  size_t longest = 0;
  while (mounts >> device >> point >> kind && std::getline(mounts, rest)) {
    const bool holds = point == "/" || path == point || path.starts_with(point + "/");
    if (!holds || point.size() < longest) continue;
    longest = point.size();
    disk = device + " (" + kind + ")";
  }
  return disk;
}

}  // namespace

void MeasureCommit() {
  TimedGame game(false);
  MakeWellUnderWay();
  if (!game.WaitForScene(GameStaticValue::STR_HOME_SCENE)) throw std::runtime_error("The lobby did not load.");
  game.RunFor(1.5);
  // No timed save falls among the frames, and only what a grant changes is left to write.
  game.Set("GameSaver.timeInterval", 1e9);
  GameSaver::ForceSave();

  UserData& user = GameData::UserData();
  const int64_t card = user.BOMilitaryCollection.GetUserCards().front()->staticCardId;
  const Grant grants[] = {
      {"gold", user.BOConsumable, [&] { user.BOConsumable.Add(ConsumableType::GOLD, 100); }},
      {"card-copy", user.BOMilitaryCollection, [&] { user.BOMilitaryCollection.CollectCard(card, 1); }},
  };
  const std::string file = game.options.dataDir + "/prefs.db";
  fmt::print("commit: a lobby frame after a grant, with and without the save at its end, to {} on {} of this machine\n",
             file, DiskOf(file));
  for (const Grant& grant : grants) {
    const auto frameAfterGrant = [&](bool saved) {
      grant.give();
      if (saved) GameSaver::SaveAtEndOfFrame();
      return game.TimeOf([&] { game.Frames(); }).ms.at(0);
    };
    // In turns, so that whatever else the machine does weighs on both alike.
    FrameTimes with, without;
    for (int i = 0; i < kGrants; ++i) {
      without.ms.push_back(frameAfterGrant(false));
      with.ms.push_back(frameAfterGrant(true));
    }

    const auto onDisk = [&] { return PrefsFile(file).Read().at(grant.record.GetSavedKey()); };
    const PrefsFile::Value before = onDisk();
    frameAfterGrant(false);
    if (onDisk() != before) throw std::runtime_error("A frame without the save wrote the grant.");
    frameAfterGrant(true);
    const PrefsFile::Value written = onDisk();
    if (written == before) throw std::runtime_error("The grant did not reach the disk.");

    std::ranges::sort(with.ms);
    std::ranges::sort(without.ms);
    fmt::print(
        "commit grant={} frames={} median_ms={:.3f} p99_ms={:.3f} longest_ms={:.3f} without_median_ms={:.3f} "
        "without_p99_ms={:.3f} record_bytes={}\n",
        grant.name, kGrants, with.Percentile(50), with.Percentile(99), with.Percentile(100), without.Percentile(50),
        without.Percentile(99), std::get<std::string>(written).size());
  }
}
