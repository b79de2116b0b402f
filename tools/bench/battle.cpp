/*
 * Times frames of a crowded battle, with or without drawing. MeasureBattle loads the scene, stops
 * its spawner, fields two armies and lets them close in before the timed frames. Each unit's
 * health is made huge so that the crowd keeps its size, and a changed count throws instead of
 * printing figures for another load.
 */
#include "battle/spawning/enemy_spawner.h"
#include "battle/spawning/spawner.h"
#include "battle/units/unit_manager.h"
#include "bench/measures.h"
#include "bench/timed_game.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"

namespace {

// Long enough for the armies to meet.
constexpr double kWarmUpSeconds = 3;
constexpr int kFrames = 500;
constexpr int kEndlessHp = 1'000'000'000;

int UnitsOnField() {
  const UnitManager& registry = UnitManager::Instance();
  return static_cast<int>(registry.TeamA().size() + registry.TeamB().size());
}

// Soldiers below and monsters above, every kind in turn, until the field holds `units` with hero and boss.
void FieldArmies(int units) {
  std::array<std::vector<const UnitCardData*>, 2> kinds;
  for (const UnitCardData* card : GameData::StaticData().CardData.GetUnitCards()) {
    // Index 0 takes ids below M_Anubis, and index 1 those from there up to, but not including,
    // Hero_Basic.
    if (card->UnitCardId < UnitCardId::Hero_Basic) kinds[card->UnitCardId >= UnitCardId::M_Anubis].push_back(card);
  }
  for (size_t i = 0; UnitsOnField() < units; ++i) {
    const bool isTeamA = i % 2 == 1;
    // The sides advance in step: i = 6 and i = 7 both give 3, wrapped by that side's own number of
    // kinds.
    const UnitCardData& card = *kinds[isTeamA][i / 2 % kinds[isTeamA].size()];
    const Vec2 at{Random::Range(-3.2f, 3.2f), Random::Range(-5.f, 0.f) + (isTeamA ? 8.f : 0.f)};
    Spawner::SpawnUnitModel(*GameUtil::GetUnitInGameModel(card.UnitCardId, OutfitId::None), at, isTeamA, card.UnitStat,
                            card.id);
  }
  for (const Ref<Unit>& unit : FindAll<Unit>()) {
    unit->SetHpMax(kEndlessHp);
    unit->Healing({UnitType::None, kEndlessHp});
  }
}

}  // namespace

void MeasureBattle(int units, bool drawn) {
  TimedGame game(drawn);
  game.Load(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL);
  // Its waves would add to the count.
  FindFirst<EnemySpawner>()->SetEnabled(false);
  FieldArmies(units);
  game.RunFor(kWarmUpSeconds);

  const FrameTimes times = game.TimeOf([&] { game.Frames(kFrames); });
  if (UnitsOnField() != units) throw std::runtime_error("The battle did not hold.");
  fmt::print("battle-{} units={} median_ms={:.3f} p99_ms={:.3f}\n", drawn ? "frame" : "logic", units,
             times.Percentile(50), times.Percentile(99));
}
