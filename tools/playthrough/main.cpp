/*
 * Plays a new save from the first stage to the top of the tower, or to an earlier stop, and turns
 * the result into an exit code. `main` fills one `Settings`, `PlayAndReport` owns the `Player` and
 * catches what is thrown during play, and `Play` walks through the stages, keeping a save after
 * each and checking the balance on the way. An expectation that does not hold throws through
 * `Require`, so checks deep in the run need no error codes.
 */
#include <CLI/CLI.hpp>
#include <filesystem>

#include "framework/tutorial/tutorial_controller.h"
#include "playthrough/journey.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// What the game is balanced to. docs/content.md has the measured figures.
constexpr double kLeastHours = 2, kMostHours = 5;
constexpr int kMostDays = 7;
constexpr int kChapterThatNeedsUpgrades = 4;

struct Settings {
  RunOptions run{.now = ParseUtc("2026-03-05T18:00:00Z"), .echoLogFrom = Log::Level::Silent};
  Style style;
  // The count of stages played never gets to SIZE_MAX, so by default the run goes on into the
  // tower.
  size_t stages = SIZE_MAX;
  bool printsFights = false;
  std::string savesDir;
  std::string shotFile = "playthrough-failure.png";
};

// A player without upgrades may lose here, but has to finish the tutorials like the others.
void CheckFirstChapter(const Player& player) {
  Require(player.diary.Losses() == 0 || !player.style.upgrades, "chapter 1 should be passed without a loss");
  for (const TutorialType type : EnumMembers<TutorialType>()) {
    Require(type == TutorialType::NONE || TutorialController::Instance().IsCompleted(type),
            fmt::format("the tutorial {} was never finished", ToString(type)));
  }
}

// Both ends of the range are allowed: 120 or 300 minutes pass, and so does day 7, but day 8 fails
// however few hours were played.
void CheckLastChapter(const Player& player) {
  const double hours = player.diary.MinutesPlayed() / 60;
  Require(hours >= kLeastHours && hours <= kMostHours && player.diary.Day() <= kMostDays,
          fmt::format("the chapters should take {} to {} hours within {} days, and took {:.1f} hours in {} days",
                      kLeastHours, kMostHours, kMostDays, hours, player.diary.Day()));
}

void KeepSave(Player& player, const Settings& settings, size_t stagesPlayed) {
  // Long enough for the saver to have its turn. Every run waits, so that keeping saves changes nothing.
  player.Pause(4);
  if (settings.savesDir.empty()) return;
  // What an earlier run left goes first, since `fs::copy` without options fails on a file that
  // already exists.
  const fs::path folder = fs::path(settings.savesDir) / std::to_string(stagesPlayed);
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(settings.run.dataDir, folder);
}

// Answers how it ended, when that is as it should be.
std::string Play(Player& player, const Settings& settings) {
  player.OpenTheGame();
  Journey journey(player);
  const size_t chapters = GameData::StaticData().ChapterData.Dict.size();
  Diary::PrintHeading();

  for (size_t played = 0; const Stage& stage : Journey::Stages()) {
    // `played` does not count this stage yet, so `played > 0` demands that even a player without
    // upgrades passes the first one.
    if (!journey.Play(stage)) {
      Require(!player.style.upgrades && played > 0, "the player gave up in " + stage.Name());
      return "Without upgrades, the player was stopped in " + stage.Name();
    }
    KeepSave(player, settings, ++played);
    if (played == 1) CheckFirstChapter(player);
    // This comes before the check of the hours, so a run that tries the bosses without cards is
    // not held to them.
    if (played == chapters && player.style.triesBossesWithoutCards)
      return "Without cards, the player lost to every boss";
    if (played == chapters) CheckLastChapter(player);
    // Without upgrades, stages 1 to 3 may be passed. After the fourth, 4 < 4 is false and the run
    // fails.
    Require(player.style.upgrades || played < kChapterThatNeedsUpgrades, stage.Name() + " was passed without upgrades");
    if (played == settings.stages) return "Played as far as " + stage.Name();
  }
  Require(journey.ClimbToTheTop(), "the player gave up in the tower");
  return "Played to the end";
}

int PlayAndReport(const Settings& settings) {
  // Built outside the `try`, so that the handler can still ask it for a screenshot.
  Player player(settings.run, settings.style, settings.printsFights);
  try {
    const std::string ending = Play(player, settings);
    fmt::print("\n{}: {:.0f} minutes, day {}.\n", ending, player.diary.MinutesPlayed(), player.diary.Day());
    // Closing can throw too, and then the run counts as failed although its ending has been
    // printed.
    player.CloseTheGame();
    return 0;
  } catch (const std::exception& error) {
    // Sends out the buffered lines of play first, so that the error comes after them when both
    // streams go to one place.
    std::fflush(stdout);
    fmt::print(stderr, "FAILED with seed {}: {}\n", settings.run.seed, error.what());
    if (player.Shot(settings.shotFile)) fmt::print(stderr, "The screen is in {}\n", settings.shotFile);
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  CLI::App cli("Plays the whole game from a new save, with taps alone, and checks its balance. See docs/content.md.");
  cli.add_option("--seed", settings.run.seed, "The seed of the random numbers")->capture_default_str();
  cli.add_option("--stages", settings.stages,
                 "Stop after so many maps: the chapters come first, then the harder modes");
  cli.add_flag("--fights", settings.printsFights, "Print a line for each fight");
  // The `{false}` is the value that CLI11 stores when the flag is given, so naming the flag turns
  // `upgrades` off.
  auto* control = cli.add_flag("--never-upgrade{false}", settings.style.upgrades,
                               "Buy no level and no star, and expect to be stopped");
  cli.add_flag("--no-cards", settings.style.triesBossesWithoutCards,
               "Meet each boss without a card first, and expect to lose")
      ->excludes(control);
  cli.add_option("--data-dir", settings.run.dataDir, "A new folder to play in, which is kept")
      ->check(CLI::NonexistentPath);
  cli.add_option("--saves", settings.savesDir, "Copy the data folder to 1, 2, ... in this one after each map");
  cli.add_option("--shot", settings.shotFile, "Where the screenshot of a failure goes")->capture_default_str();
  cli.add_option("--assets", settings.run.assetsDir, "The assets folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(cli, argc, argv);

  const ScratchFolder scratch;
  // A folder given with --data-dir lies outside the scratch folder's care, so it outlives the run.
  // The scratch folder goes when `main` returns, after the player is gone.
  if (settings.run.dataDir.empty()) settings.run.dataDir = scratch.Path();
  return PlayAndReport(settings);
}
