/*
 * Prepares the data folder that a trial starts from, and runs work in child processes so that a
 * crash or an exception ends only that child. WriteSave fills the folder by copying a save, by
 * playing a short game to make one, or not at all for a new player. RunCases forks each chosen
 * case and waits for it through Succeeds before it starts the next, so cases never run side by
 * side.
 */
#include "monkey/trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "data/game_data.h"

namespace {

// No tutorial is done, so that each of them meets a player whom it was not written for.
void MakeWellOff(int chapter) {
  using enum ConsumableType;
  UserData& user = GameData::UserData();
  // For chapter 5 this passes chapter 4 in Easy and, by whole-number division, chapter 2 in
  // Normal.
  user.BOCampaignProgress.SetPassChapter(chapter - 1, ChapterMode::Easy);
  user.BOCampaignProgress.SetPassChapter(chapter / 2, ChapterMode::Normal);
  // Floors won, and the last one's chest waiting, as a player leaves them.
  user.BOProfile.CompleteLegendTowerLevel(chapter);
  user.BOProfile.ClaimRewardLegendTowerLevel(chapter - 1);
  user.BOUserArena.CollectArena({"arena", 1, 1, {{GOLD, 50}}, {{KEY_CHALLENGE, 1}}});
  for (int kill = 0; kill < 10 * chapter; ++kill) user.BOProfile.OnKillMonster();
  for (const ConsumableType type : {GOLD, GEM, WOODS, STONE, MEDAL}) user.BOConsumable.Add(type, 20'000 * chapter);
  user.BOConsumable.Add(KEY_CHALLENGE, 10 * chapter);
  for (const UnitCardId kind : EnumMembers<UnitCardId>()) {
    const UnitCardData* card = GameData::StaticData().CardData.GetData(kind);
    if (!card || !ToString(kind).starts_with("Sol")) continue;
    user.BOMilitaryCollection.CollectCard(card->id, 20, 2, 2 * chapter + 6);
  }
}

}  // namespace

RunOptions Setup::WriteSave(const std::string& dataDir) const {
  const RunOptions options{
      .dataDir = dataDir, .seed = seed, .now = ParseUtc("2027-03-05T10:00:00Z"), .echoLogFrom = Log::Level::Silent};
  // A given `from` wins over `chapter`. With neither, the folder stays empty.
  if (!from.empty()) {
    // This form of copy takes the files directly in `from` but not its subfolders, and throws if a
    // file of that name is already there.
    std::filesystem::copy(from, dataDir);
  } else if (chapter > 1) {
    Harness game(options);
    game.StartAt(kFirstScene);
    MakeWellOff(chapter);
    game.Quit();
  }
  return options;
}

int Fork(const Action& work) {
  // Output still in the buffer would be copied into the child and printed twice.
  std::fflush(stdout);
  const int child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child > 0) return child;
  int status = EXIT_SUCCESS;
  try {
    work();
  } catch (const std::exception& error) {
    fmt::print("{}\n", error.what());
    status = EXIT_FAILURE;
  }
  std::fflush(stdout);
  // The parent's folders are not the child's to clear away.
  _exit(status);
}

bool Succeeds(int process) {
  int status = 0;
  // The whole status is compared, so death by a signal is a failure too, not just a nonzero exit.
  return waitpid(process, &status, 0) == process && status == 0;
}

bool RunCases(const Cases& cases, const std::string& only) {
  int run = 0, failed = 0;
  for (const auto& [name, work] : cases) {
    // An empty `only` is found in every name, so it selects all the cases.
    if (name.find(only) == std::string::npos) continue;
    ++run;
    if (Succeeds(Fork(work))) continue;
    ++failed;
    fmt::print("FAULT in the case {}\n", name);
  }
  fmt::print("{} cases, {} faults\n", run, failed);
  // A filter that matches no case is a failure, so a mistyped name cannot pass for success.
  return run > 0 && failed == 0;
}
