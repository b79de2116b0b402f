/*
 * Times how long the game's screens, maps and battles take to open, and measures how memory grows
 * when they are visited over and over. Both measurements play a game with the longest soldier
 * lists and print their figures as plain lines. SelectChapter sets the chapter before its map or
 * battle loads, TravelTo asks for the scene, and Arrive waits for it and lets it settle.
 */
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bench/measures.h"
#include "bench/timed_game.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "engine/content/scenes.h"
#include "framework/transition/my_transition.h"

namespace {

constexpr const char* kLobby = GameStaticValue::STR_HOME_SCENE;
constexpr const char* kBattle = GameStaticValue::STR_GAMEPLAY_MODE_NORMAL;
constexpr int kChapters = 6;

struct ScreenVisit {
  const char* name;
  const char* open;
  const char* close;
};

// The rows are played in order within one game, so a row can rely on what the one before left
// open. The cards panel stays open because the card preview is reached from it; the nameless row
// closes it afterwards and is not timed.
constexpr ScreenVisit kScreens[] = {
    {"shop", "ToggleGroupButton._buttons[0]", "ShopPanel.btnClose"},
    {"cards", "ToggleGroupButton._buttons[1]", nullptr},
    {"card-preview", "ElementUnitCard[0]", "PreviewCardUI._btnClose"},
    {nullptr, nullptr, "NormalTeamManagerUI._btnClose"},
    {"altar", "ToggleGroupButton._buttons[3]", "AltarHeroUI._btnClose"},
    {"challenge", "ToggleGroupButton._buttons[4]", "ModeChallengeUI.btnBack"},
    {"missions", "HomeScene.btnDailyQuest", "GameMissionsUI.btnClose"},
    {"idle-rewards", "HomeScene.btnAFK", "AFKManagerPopup.btnClose"},
    {"tower", "HomeScene.btnLegendTower", "LegendTowerPopup.btnClose"},
    {"arenas", "HomeScene.btnArena", "ArenaManagerPanel.btnClose"},
    {"settings", "HomeScene.btnSetting", "SettingPopup.btnClose"},
};

// Makes it the chapter to play, with its boss as the level to fight, and returns its map.
std::string SelectChapter(int chapter) {
  DynamicValue::Get().SelectedChapterId = chapter;
  // Chapters lie 20 stages apart: chapter 1 gives 12, chapter 2 gives 32 and chapter 6 gives 112.
  DynamicValue::Get().SelectedLevelStage = 20 * (chapter - 1) + 12;
  return GameData::StaticData().ChapterData.At(chapter).sceneName;
}

void Arrive(TimedGame& game, const std::string& scene) {
  if (!game.WaitForScene(scene)) throw std::runtime_error(scene + " did not load.");
  game.RunFor(1.5);
}

void TravelTo(TimedGame& game, const std::string& scene) {
  MyTransition::Instance().LoadScene(scene);
  Arrive(game, scene);
}

void Report(TimedGame& game, const std::string& what, const Action& change) {
  // Percentile(100) lands on the last of the sorted times, which is the slowest frame of the
  // change.
  const double longest = game.TimeOf(change).Percentile(100);
  const double ordinary = game.TimeOf([&] { game.Frames(30); }).Percentile(50);
  fmt::print("{} longest_ms={:.0f} then_median_ms={:.1f}\n", what, longest, ordinary);
}

double ResidentMegabytes() {
  long total = 0, resident = 0;
  // The first two numbers are the total and the resident size in pages, hence the page size below.
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

// What is in use but for large blocks. Those are textures, which come and go within their budget.
size_t HeapBytes() { return mallinfo2().uordblks; }

}  // namespace

void MeasureLoads() {
  TimedGame game(true);
  OwnEverySoldier();
  Report(game, "load lobby", [&] { Arrive(game, kLobby); });
  for (const ScreenVisit& screen : kScreens) {
    const auto tap = [&](const char* button) {
      game.Tap(button);
      game.RunFor(1.5);
    };
    if (screen.open) Report(game, fmt::format("open {}", screen.name), [&] { tap(screen.open); });
    if (screen.close) tap(screen.close);
  }
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    Report(game, fmt::format("load map-{}", chapter), [&] { TravelTo(game, SelectChapter(chapter)); });
    Report(game, fmt::format("load battle-{}", chapter), [&] { TravelTo(game, kBattle); });
  }
  Report(game, "load battle-again", [&] {
    // The battle is already the active scene, so waiting for its name would end at once; a fixed
    // second covers the reload instead.
    Scenes::Load(kBattle);
    game.RunFor(1);
  });
}

void MeasureMemory(int rounds) {
  TimedGame game(true);
  OwnEverySoldier();
  Arrive(game, kLobby);
  game.drawEvery = 20;
  // Two turns through the chapters fill the caches.
  constexpr int kSettlingRounds = 2 * kChapters;
  double peak = 0;
  size_t settled = 0;
  for (int round = 0; round < kSettlingRounds + rounds; ++round) {
    // Both heap readings are taken in the lobby after whole rounds, so the difference does not
    // come from comparing two different scenes.
    if (round == kSettlingRounds) settled = HeapBytes();
    for (const std::string& scene : {SelectChapter(round % kChapters + 1), std::string(kBattle), std::string(kLobby)}) {
      game.TimeOf([&] { TravelTo(game, scene); });
      peak = std::max(peak, ResidentMegabytes());
    }
  }
  // Turned into doubles first, because an unsigned difference would wrap round if the heap had
  // shrunk.
  const double growth = (static_cast<double>(HeapBytes()) - static_cast<double>(settled)) / 1e6;
  fmt::print("memory rounds={} peak_resident_mb={:.0f} heap_growth_mb={:.2f}\n", rounds, peak, growth);
}
