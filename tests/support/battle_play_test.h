#pragma once

#include "battle/match/campaign_mode.h"
#include "battle/match/gameplay.h"
#include "battle/stamina/stamina_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_manager.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "engine/content/documents.h"
#include "engine/store/prefs.h"
#include "framework/tutorial/tutorial_controller.h"
#include "harness/battle_bot.h"
#include "support/play_test.h"
#include "support/records.h"

// The real battle scene, on a shipped level or on one that the test writes.
class BattlePlayTest : public PlayTest {
 protected:
  static constexpr const char* kBattle = GameStaticValue::STR_GAMEPLAY_MODE_NORMAL;
  static constexpr int kOwnLevel = 9001;

  // Returns in the battle's first frames. Unless the player `isNew`, the first tutorial is done.
  void Fight(int level, const Action& prepare = {}) {
    StartAt(kBattle, [&] {
      if (!isNew) Prefs::SetString("tutorials", "[1]");
      Log::Listen([this](Log::Level, std::string_view line) { log.emplace_back(line); });
      DynamicValue::Get().SelectedLevelStage = level;
      if (prepare) prepare();
    });
    Frames(2);
  }

  // `fields` are those of a LevelData, but for its id. The default is an empty field for ten minutes.
  void FightOwnLevel(const std::string& fields = "modeType: Defense_Time, totalTime: 600") {
    Fight(kOwnLevel, [&] {
      Documents::Provide("Data/ScripableObject/Campaign/Stage/own.yaml",
                         fmt::format("LevelData: {{id: {}, {}}}", kOwnLevel, fields));
    });
  }

  void FightFloor(int floor) {
    Fight(1, [&] {
      DynamicValue::Get().IsLegendTower = true;
      DynamicValue::Get().LegendTowerLevel = floor;
    });
  }

  static bool IsOver() { return CampaignMode::Instance().IsFinished(); }
  static StaminaManager& Stamina() { return *FindFirst<StaminaManager>(); }
  static const UnitList& Ours() { return UnitManager::Instance().TeamB(); }
  static const UnitList& Theirs() { return UnitManager::Instance().TeamA(); }
  static TutorialType RunningTutorial() { return TutorialController::Instance().CurrentType(); }
  static void Wound(Ref<Unit> unit, int damage) { unit->TakeDamage({UnitType::None, damage, 0, 0}); }
  static void Kill(Ref<Unit> unit) { Wound(unit, 1'000'000); }

  int Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(log, [&](const auto& line) { return line.find(text) != line.npos; }));
  }

  bool isNew = false;
  BattleBot bot{*this};
  std::vector<std::string> log;
};
