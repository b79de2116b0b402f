/*
 * Plays the real game and records the wall time of its frames. RunFrame appends each duration to
 * times_; TimeOf empties that list, plays the given action and returns the durations sorted, so
 * frames run during setup do not count.
 */
#include "bench/timed_game.h"

#include "data/config/game_config.h"
#include "data/game_data.h"
#include "engine/content/documents.h"
#include "engine/store/prefs.h"

TimedGame::TimedGame(bool drawn) : Harness({.dataDir = dataFolder.Path(), .echoLogFrom = Log::Level::Warning}) {
  if (drawn) window.emplace(Window::Options{.title = "bench", .size = options.screenSize, .waitForDisplay = false});
  Start(kFirstScene, [] {
    Documents::ParseAhead();
    Prefs::SetInt("ads_consent", 1);
    Prefs::SetString("tutorials", "[1,2,3,4,5]");
  });
  GameConfig::Instance().IsTesting = true;
  Frames();
}

void TimedGame::RunFrame(Engine& engine, double seconds) {
  const auto start = std::chrono::steady_clock::now();
  // Drawing happens inside the engine's frame and so counts towards its time. Without a window the
  // callback does nothing.
  engine.Frame(seconds, [this] {
    if (window && Time::FrameCount() % drawEvery == 0) window->Draw();
  });
  times_.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

FrameTimes TimedGame::TimeOf(const Action& play) {
  times_ = {};
  play();
  // An error the game caught would otherwise pass unnoticed and leave figures for a broken run.
  if (!CaughtErrors().empty()) throw std::runtime_error(CaughtErrors().front());
  std::ranges::sort(times_.ms);
  return std::move(times_);
}

void OwnEverySoldier() {
  for (const UnitCardData* card : GameData::StaticData().CardData.GetUnitCards()) {
    if (card->UnitCardId < UnitCardId::M_Anubis) GameData::UserData().BOMilitaryCollection.CollectCard(card->id, 1);
  }
}
