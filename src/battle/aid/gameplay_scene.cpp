/*
 * Prepares the battle scene and decides when aid boxes appear. OnStart takes the squads' spawn
 * point from the map and copies the remote times, after which CanShowTut picks one of two paths: a
 * single delayed tutorial box, or the schedule that OnUpdate keeps. Both go through SpawnAidBox,
 * which raises _isSpawningBox; RemoveAidBox lowers it.
 */
#include "battle/aid/gameplay_scene.h"

#include "battle/field/game_map.h"
#include "battle/match/campaign_mode.h"
#include "data/config/game_config.h"
#include "data/config/game_static_value.h"
#include "engine/core/time.h"
#include "framework/core/game_analytics.h"
#include "framework/tutorial/tutorial_controller.h"
#include "platform/analytics/analytics_events.h"
#include "services/ads/ad_mediation.h"
#include "services/remote/game_rc.h"

void GameplayScene::OnStart() {
  if (const Ref<IGameMap> map = Owner().GetInChildren<IGameMap>()) {
    // Without a map, _posSpawn keeps its default from the class.
    _posSpawn = map->HeroPos() + Vec3(0, 2, 0);
  } else {
    Log::Error("Game map null ");
  }
  GameAnalytics::Report(AnalyticsEvents::kLevelStart);
  Time::SetFrameRate(GameStaticValue::GAMEPLAY_FPS);
  UpdateRemoteConfig();
  HandleTutAidBox();
}

void GameplayScene::UpdateRemoteConfig() {
  const GameRC& remote = GameRC::Instance();
  aidBoxData.lifeTime = static_cast<float>(remote.AidBoxLifeTime);
  aidBoxData.intervalTime = static_cast<float>(remote.AidBoxIntervalTime);
  aidBoxData.startSpawnTime = static_cast<float>(remote.StartAidBoxTime);
  _initConfig = true;
}

bool GameplayScene::CanShowTut() { return !GameConfig::Instance().IsTesting && AidBoxCharacter::IsFirstLevel(); }

void GameplayScene::HandleTutAidBox() {
  if (CanShowTut()) After(static_cast<float>(GameRC::Instance().ShowTutAidBoxTime), [this] { StartTutAidBox(); });
}

void GameplayScene::StartTutAidBox() {
  // The tutorial would come up over the result.
  if (CampaignMode::Instance().IsFinished()) return;
  TutorialController::Instance().Begin(TutorialType::AID_BOX);
  // No RemoveAidBox is scheduled here, so the tutorial's box does not time out.
  SpawnAidBox();
  StartCdAidBox();
}

void GameplayScene::StartCdAidBox() { _lastTimeSpawnAidBox = Time::SinceSceneLoad(); }

void GameplayScene::OnUpdate() {
  if (!_initConfig || _isSpawningBox || CanShowTut()) return;
  // Counted from the scene's load, not from the last box: a start of 10 and an interval of 30 make
  // boxes due after 10, 40 and 70 seconds. One held up by a missing video stays due.
  const float dueAt = aidBoxData.startSpawnTime + aidBoxData.intervalTime * static_cast<float>(_spawnCount);
  if (Time::SinceSceneLoad() <= dueAt || !AdMediation::IsRewardVideoAvailable()) return;

  StartCdAidBox();
  ++_spawnCount;
  SpawnAidBox();
  After(aidBoxData.lifeTime, [this] { RemoveAidBox(); });
}

void GameplayScene::SpawnAidBox() {
  Log::Info("Spawn AidBox");
  _isSpawningBox = true;
  _aidBox = &Instantiate(*aidBoxData.templateAidBox, &Owner());
  _aidBox->Init(_posSpawn);
}

void GameplayScene::RemoveAidBox() {
  _isSpawningBox = false;
  // The box may have summoned its squads and destroyed itself before its time was up.
  if (_aidBox) _aidBox->Expire();
}
