#pragma once

#include "campaign/hero/campaign_hero.h"
#include "campaign/objects/campaign_unit.h"
#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "engine/content/documents.h"
#include "engine/store/prefs.h"
#include "harness/map_bot.h"
#include "support/play_test.h"
#include "support/records.h"

// A chapter's map, shipped or written by the test, for a player who has done the tutorials.
class MapTest : public PlayTest {
 protected:
  // Returns once its objects answer.
  void Visit(const std::string& scene, const Action& prepare = {}) {
    map = scene;
    StartAt(scene, [&] {
      Prefs::SetString("tutorials", "[1,2,3,4,5]");
      DynamicValue::Get().curChapterMode = mode;
      if (prepare) prepare();
    });
    RunFor(0.7);
  }

  // `map` stands in for the first chapter's: the inside of a ChapterMap, less its chapter and theme.
  // Level 9001 is won by waiting two seconds, for 4 fast-clear tickets.
  void VisitOwn(const std::string& map) {
    ownMap = map;
    Visit("Campaign_Chapter_1", [&] {
      Documents::Provide("Scenes/Campaign_Chapter_1.yaml",
                         "use: Prefabs/Map/Chapter\nChapterMap:\n  chapter: 1\n  theme: Meadow\n" + map);
      Documents::Provide("Data/ScripableObject/Campaign/Stage/own.yaml",
                         "LevelData: {id: 9001, modeType: Defense_Time, totalTime: 2,"
                         " completeReward: {consumable: TICKET_FAST_CLEAR, quantity: 4}}");
    });
  }

  // Closes the game, and comes back to the last map visited, in `mode`.
  void Reopen() {
    Quit();
    Revisit();
  }

  // Kills the game as PlayTest::Kill does, then comes back as Reopen does.
  void KillAndReopen() {
    Kill();
    Revisit();
  }

  void Reload() {
    Load(std::string(Scene()));
    RunFor(0.7);
  }

  // Presses a button of the alert, which must be up.
  void Answer(const std::string& button) {
    RunFor(0.5);
    Tap("AlertPopupUI." + button);
    Frames(2);
  }

  static int Progress() { return Records().BOCampaignProgress.GetChapterProgress(1); }
  static bool Stands(const std::string& mark) { return MapBot::Find(mark) && MapBot::Find(mark)->IsActive(); }
  static bool IsTaken(const std::string& mark) {
    return Records().BOCampaignProgress.IsCollectedObjectInMap(MapBot::Find(mark)->Get<CampaignUnit>()->id);
  }
  static float HeroDistanceTo(Vec3 point) { return glm::distance(MapBot::HeroPosition(), point); }

  ChapterMode mode = ChapterMode::Easy;
  MapBot bot{*this};

 private:
  void Revisit() { ownMap.empty() ? Visit(std::string(map)) : VisitOwn(std::string(ownMap)); }

  std::string map, ownMap;
};
