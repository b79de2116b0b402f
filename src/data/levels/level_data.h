#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/rewards/boxes.h"
#include "data/tables/base_scripable_object.h"

ENUM(MapSize, Normal = 1, Medium, Large);
ENUM(NormalModeType, Defense_Time, Kill_Boss);
ENUM(NormalModeBossMovementType, Static, Moving);
// The lane in which a wave appears.
ENUM(PosSpawn, TOP, TOP_MID, MID, BOT, BOT_MID, RANDOM);

struct WaveData {
  UnitCardId unitCardId = UnitCardId::Soldier_Spearman;
  // Added to hit points and attack.
  int percentBonusStat = 0;
  // Units a spawn.
  int groupUnitNumber = 1;
  // Seconds between spawns, and before the first.
  float cdSpawnTime = 5;
  float startSpawnTime = 1;
  // How many times it spawns.
  int waveNumber = 1;
  PosSpawn posSpawn = PosSpawn::TOP;

  FIELDS(WaveData, unitCardId, percentBonusStat, groupUnitNumber, cdSpawnTime, startSpawnTime, waveNumber, posSpawn)
};

struct BossSpawnData {
  UnitCardId bossId = UnitCardId::None;
  float scaleSize = 1;
  int percentBonusHp = 0;
  int percentBonusAtk = 0;
  NormalModeBossMovementType moveType = NormalModeBossMovementType::Static;
  // A moving boss's step, and its pause in seconds.
  float distancePerMove = 2;
  float idleTime = 10;

  FIELDS(BossSpawnData, bossId, scaleSize, percentBonusHp, percentBonusAtk, moveType, distancePerMove, idleTime)
};

// A battle. In the campaign's table its `id` is the level's number.
struct LevelData : BaseScripableObject {
  static constexpr int INT_MAX_CD_SPAWN = 25;
  static constexpr const char* STR_Attack = "Attack";

  MapSize mapSize = MapSize::Normal;
  std::vector<WaveData> spawnDatas;
  // Armed when the boss is first hit.
  std::optional<WaveData> BossRoarSpawnData;
  NormalModeType modeType = NormalModeType::Kill_Boss;
  BossSpawnData bossSpawnData;
  // The seconds that a Defense_Time level lasts.
  int totalTime = 60;
  ConsumableBoxData completeReward;

  // The strength estimate: "points(from:until)" for each wave, and the points of the roar's wave and the boss.
  std::vector<std::string> wavePoints;
  float summonPoint = 0;
  float bossPoint = 0;

  // For the designer, on a copy: fills the three fields above. `attackSeconds` gives the length of a
  // kind's attack animation.
  void CalculateWaveUnitStrength(const std::function<float(UnitCardId)>& attackSeconds);
  void Check(Findings& findings) const override { CheckAt(Where(), findings); }
  void CheckAt(const Place& place, Findings& findings) const;

  FIELDS(LevelData, mapSize, spawnDatas, BossRoarSpawnData, modeType, bossSpawnData, totalTime, completeReward,
         wavePoints, summonPoint, bossPoint)
};

// A floor of the tower. Its `id` is its number.
struct LegendTowerFloorData : BaseScripableObject {
  // The floor's chest.
  std::vector<ConsumableBoxData> rewards;
  LevelData battleData;

  void Check(Findings& findings) const override { battleData.CheckAt(Where(), findings); }

  FIELDS(LegendTowerFloorData, rewards, battleData)
};
