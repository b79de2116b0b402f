/*
 * The map event loads the level, spawns a boss if the mode asks for one and turns the level's
 * waves into running ones. From then on each update fires the waves that are due, each at most
 * once a frame, until the finish event stops it. The boss's first wound adds one more wave to the
 * same list.
 */
#include "battle/spawning/enemy_spawner.h"

#include "battle/match/gameplay.h"
#include "battle/units/unit.h"
#include "battle/units/unit_manager.h"
#include "data/cards/card_data.h"
#include "data/util/game_util.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

bool WaveSpawnData::IsDue(float time) const {
  if (remainning < 1) return false;
  // An infinite lastTime means that the wave has not fired yet. With a start of 3 and a gap of 5
  // it fires just after 3, say at 3.1, and next after 8.1.
  return (lastTime == kInfinity ? waveData.startSpawnTime : lastTime + waveData.cdSpawnTime) < time;
}

void EnemySpawner::OnEnable() {
  subscriptions.Add(EventID::INGAME_MAP_INIT, {this, &EnemySpawner::OnMapInitFinish});
  subscriptions.Add(EventID::INGAME_BOSS_HAS_BEEN_ATTACKED, {this, &EnemySpawner::OnBossHasBeenAttacked});
  subscriptions.Add(EventID::INGAME_FINISH, {this, &EnemySpawner::OnFinishGame});
}

void EnemySpawner::SetlevelData() { levelStageData = Gameplay::LevelData(); }

void EnemySpawner::OnMapInitFinish() {
  gameMap = Gameplay::GameMap();
  SetlevelData();
  if (!levelStageData) return Log::Error("CampaignLevelData or TowerLevel null");
  if (levelStageData->modeType == NormalModeType::Kill_Boss) InitBoss(levelStageData->bossSpawnData);
  InitWave(levelStageData->spawnDatas);
  isInit = true;
}

void EnemySpawner::InitBoss(const BossSpawnData& bossSpawnData) {
  Gameplay::SpawnBoss(bossSpawnData, gameMap->BossPos());
}

void EnemySpawner::InitWave(const std::vector<WaveData>& waves) {
  allWaveData.clear();
  for (const WaveData& wave : waves) allWaveData.push_back(ConvertFromWaveData(wave));
}

void EnemySpawner::OnUpdate() {
  if (!isInit || isFinish) return;
  const float time = Time::SinceSceneLoad() - delaySpawn;
  for (WaveSpawnData& wave : allWaveData) {
    if (!wave.IsDue(time)) continue;
    wave.lastTime = time;
    // The firing is spent here, even when SpawnWave finds no card and brings nobody on.
    --wave.remainning;
    SpawnWave(wave.waveData);
  }
}

void EnemySpawner::SpawnWave(const WaveData& wave) {
  const Vec3 entry = gameMap->GetMonsterSpawnPos(wave.posSpawn);
  const UnitCardData* card = GameUtil::GetCardData(wave.unitCardId);
  if (card) Gameplay::SpawnMonster(card->id, entry, wave.percentBonusStat, wave.groupUnitNumber);
}

void EnemySpawner::OnBossHasBeenAttacked() {
  if (isInit && !isBossRoar) BossRoar();
}

void EnemySpawner::BossRoar() {
  isBossRoar = true;
  if (particleBossRoar) particleBossRoar->Owner().SetActive(true);
  for (const auto& unit : UnitManager::Instance().TeamB()) unit->KnockBack(gameMap->BossPos(), BOSS_KNOCKBACK_FORCE);

  const std::optional<WaveData>& wave = levelStageData->BossRoarSpawnData;
  // The added wave runs on the same clock as the others, so a start time already past makes it
  // fire at the next update.
  if (wave && GameUtil::GetCardData(wave->unitCardId)) allWaveData.push_back(ConvertFromWaveData(*wave));
}
