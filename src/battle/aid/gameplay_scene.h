#pragma once

#include "battle/aid/aid_box_character.h"

// The times are seconds, and come from the remote configuration as the battle starts.
struct AidBoxData {
  Ref<AidBoxCharacter> templateAidBox;
  float startSpawnTime = 0;
  float lifeTime = 0;
  float intervalTime = 0;

  FIELDS(AidBoxData, templateAidBox, startSpawnTime, lifeTime, intervalTime)
};

// Reports the battle's start, sets its frame rate and sends out the aid boxes: in level 1 a single one
// with its tutorial, elsewhere one at each interval for as long as there are videos to show.
class GameplayScene : public Component {
 public:
  void UpdateRemoteConfig();
  static bool CanShowTut();
  void HandleTutAidBox();
  void StartTutAidBox();
  void StartCdAidBox();
  void SpawnAidBox();
  void RemoveAidBox();

 private:
  void OnStart() override;
  void OnUpdate() override;

  AidBoxData aidBoxData;
  // Where the squads appear.
  Vec3 _posSpawn{0, -3, 0};
  Ref<AidBoxCharacter> _aidBox;
  bool _isSpawningBox = false;
  float _lastTimeSpawnAidBox = 0;
  int _spawnCount = 0;
  bool _initConfig = false;

  FIELDS(GameplayScene, aidBoxData, kInspectOnly, _aidBox, _isSpawningBox, _lastTimeSpawnAidBox, _spawnCount, _posSpawn,
         _initConfig)
};
