#pragma once

#include <vector>

#include "battle/field/game_map.h"
#include "data/levels/level_data.h"
#include "engine/draw/particles.h"
#include "framework/events/event_dispatcher.h"

// One running wave.
struct WaveSpawnData {
  // Whether it fires at this time on the waves' clock.
  bool IsDue(float time) const;

  WaveData waveData;
  // Firings left.
  int remainning = 0;
  float lastTime = kInfinity;

  FIELDS(WaveSpawnData, waveData, remainning)
};

// Brings the enemy on: the boss when the map is ready, then the level's waves until the battle ends.
// The boss roars at its first wound, which throws the player's troops back and arms one more wave.
class EnemySpawner : public Component {
 public:
  void InitBoss(const BossSpawnData& bossSpawnData);
  void InitWave(const std::vector<WaveData>& waves);
  static WaveSpawnData ConvertFromWaveData(const WaveData& wave) { return {wave, wave.waveNumber}; }
  void SpawnWave(const WaveData& wave);
  void BossRoar();
  void SetlevelData();

 private:
  static constexpr int BOSS_KNOCKBACK_FORCE = 4;

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnMapInitFinish();
  void OnBossHasBeenAttacked();
  void OnFinishGame() { isFinish = true; }

  // The waves' clock starts this long after the scene's.
  float delaySpawn = 1;
  Ref<Particles> particleBossRoar;
  std::vector<WaveSpawnData> allWaveData;
  bool isInit = false, isBossRoar = false, isFinish = false;
  Ref<IGameMap> gameMap;
  const LevelData* levelStageData = nullptr;
  Subscriptions subscriptions;

  FIELDS(EnemySpawner, delaySpawn, particleBossRoar, kInspectOnly, allWaveData, isInit, isBossRoar, isFinish,
         levelStageData)
};
