#include <CLI/CLI.hpp>
#include <chrono>

#include "battle/spawning/enemy_spawner.h"
#include "battle/spawning/spawner.h"
#include "battle/units/unit_manager.h"
#include "data/config/game_config.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "harness/harness.h"
#include "support/scratch_folder.h"

namespace {

// Long enough for the armies to meet.
constexpr double kWarmUpSeconds = 3;
constexpr size_t kFrames = 500;
constexpr int kEndlessHp = 1'000'000'000;

int UnitsOnField() {
  const UnitManager& registry = UnitManager::Instance();
  return static_cast<int>(registry.TeamA().size() + registry.TeamB().size());
}

// Soldiers below and monsters above, every kind in turn, until the field holds `units` with hero and boss.
void FieldArmies(int units) {
  std::array<std::vector<const UnitCardData*>, 2> kinds;
  for (const UnitCardData* card : GameData::StaticData().CardData.GetUnitCards()) {
    if (card->UnitCardId < UnitCardId::Hero_Basic) kinds[card->UnitCardId >= UnitCardId::M_Anubis].push_back(card);
  }
  for (size_t i = 0; UnitsOnField() < units; ++i) {
    const bool isTeamA = i % 2 == 1;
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

void Measure(int units) {
  const ScratchFolder dataFolder;
  Harness game({.dataDir = dataFolder.Path(), .echoLogFrom = Log::Level::Warning});
  game.StartAt(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL);
  // Once more, without the tutorial, which would slow the clock.
  GameConfig::Instance().IsTesting = true;
  game.Load(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL);
  // Its waves would add to the count.
  FindFirst<EnemySpawner>()->SetEnabled(false);
  FieldArmies(units);
  game.RunFor(kWarmUpSeconds);

  std::vector<double> ms(kFrames);
  for (double& frame : ms) {
    const auto start = std::chrono::steady_clock::now();
    game.Frames();
    frame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  if (UnitsOnField() != units || !game.CaughtErrors().empty()) throw std::runtime_error("The battle did not hold.");
  std::ranges::sort(ms);
  fmt::print("battle-logic units={} median_ms={:.3f} p99_ms={:.3f}\n", units, ms[kFrames / 2], ms[kFrames * 99 / 100]);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> crowds{100, 300, 1000};
  CLI::App cli("Times whole frames of the real battle, without drawing, with units that fight and never die.");
  cli.add_option("--units", crowds, "The sizes of the battles")->check(CLI::Range(2, 100'000))->capture_default_str();
  CLI11_PARSE(cli, argc, argv);

  try {
    for (const int units : crowds) Measure(units);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
