#pragma once

#include "battle/spawning/battle_templates.h"
#include "battle/spawning/rect_limit_spawn.h"
#include "data/cards/unit_stat.h"
#include "data/levels/level_data.h"

// Turns cards into fighters. A card or a template that is missing spawns nothing.
class Spawner {
 public:
  using Unit = InGame::Campaign::Unit;

  explicit Spawner(Ref<IRectLimitSpawn> rectLimit);

  // The point, held on the player's side of the spawn limit.
  Vec2 ApplyLimitPos(Vec2 spawnPos) const;

  // The player's squads obey the limit. The hero never walks.
  void UserSpawnUnit(int64_t cardId, Vec2 spawnPos, int unitNumber) const;
  void UserSpawnHero(UnitCardId cardId, Vec2 spawnPos) const;

  // Enemies grow with the current chapter mode.
  void EnemySpawnUnit(int64_t cardId, Vec2 spawnPos, int percentStatsBonus, int unitNumber) const;
  void EnemySpawnBoss(const BossSpawnData& bossSpawnData, Vec2 spawnPos) const;

  // A squad in formation, cut to the most that its size allows.
  static void UsingCard(UnitCardId cardId, Vec2 spawnPos, const UnitStat& unitStat, int numberUnit, bool isTeamA);
  static void CreateGroupUnit(int numberUnit, const Unit& model, Vec2 spawnPos, bool isTeamA, const UnitStat& unitStat);
  static void SpawnUnitModel(const Unit& model, Vec2 spawnPos, bool isTeamA, const UnitStat& unitStat, int64_t id);

 private:
  Ref<IRectLimitSpawn> rectLimitSpawn;
};

namespace GameExtentions {

// Takes the unit's mover away.
void DisableMove(InGame::Campaign::Unit& unit);
// Gives it one that walks and rests by turns.
void CreateBossMovement(InGame::Campaign::Unit& unit, float idleTime, float distancePerMove);

}  // namespace GameExtentions
