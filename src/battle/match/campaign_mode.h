#pragma once

#include <optional>

#include "battle/field/game_map.h"
#include "battle/hand/campaign_player_action_handler.h"
#include "battle/spawning/spawner.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "framework/events/event_dispatcher.h"

// The debug spawner's keys. Of several held down, the first here wins.
struct TestUnitKey {
  Key key = Key::None;
  const UnitCardData* card = nullptr;

  FIELDS(TestUnitKey, key, card)
};
using TestUnitDictionary = std::vector<TestUnitKey>;

// Runs a campaign or arena battle from its start to its one finish. The scene holds a mode of each kind
// beside the hand, the stamina, the spawn limit and the map; the kind that is not wanted removes itself.
class CampaignMode : public Singleton<CampaignMode> {
 public:
  // Null until the battle starts.
  const ::LevelData* LevelData() const { return LevelData_; }
  // Of a time-defence level's total; 0 when it has run out.
  float TimeLeft() const;
  bool IsFinished() const { return isFinished; }

  // Plays the selected card: pays, spawns its squad and draws the next.
  void PlayerUsingCard(Vec3 spawnPos);
  void PlayerCancelCard() { playerActionHandler->CancelCard(); }
  void ClearCard() { _selectedStaticCardId = kNoCard; }
  bool ValidCardSelected() const { return _selectedStaticCardId != kNoCard; }

  void CreateHero();
  void SpawnMonster(int64_t idCard, Vec2 pos, int bonusStats, int unitNumber);
  void CheckFinishByTime();
  void ResetTest() { OnReset(); }

  std::optional<CampaignPlayerActionHandler> playerActionHandler;
  std::optional<Spawner> spawner;
  Ref<IGameMap> gameMap;

 protected:
  // Becomes the current mode, or removes its object.
  virtual void Init();
  virtual void InitBattleData();
  virtual void GameFinish(bool isWin);

  void TakeChargeIf(bool isWanted);
  void GrantAndAnnounce(bool isWin);

  const ::LevelData* LevelData_ = nullptr;

 private:
  static constexpr const char* STR_QuitGamePlay = "QuitGamePlay";
  static constexpr const char* STR_HomeScene = "HomeScene";
  static constexpr int64_t kNoCard = -1;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnDestroy() override;

  void OnSelectCard(int64_t cardId) { _selectedStaticCardId = cardId; }
  void OnMapInitFinish() { CreateHero(); }
  void OnSecondsPass() { CheckFinishByTime(); }
  void OnHeroDie(bool isTeamA);
  void FinishOnce(bool isWin);

  void OnReset();
  void OnQuit();
  static void OnQuitGame();
  void OnClickAutoCollect();
  void OnRvCompleted();
  void UpdateStateAutoCollect();

  static void CreateSingleUnit(const Spawner::Unit& model, Vec2 point, bool isTeamA);

  // While GameConfig is testing, F1 switches the debug spawner on: hold a key to pick a card, and click.
  TestUnitDictionary keyValuePairs;
  bool testSpawn = false;
  const UnitCardData* _unitCardData = nullptr;

  int64_t _selectedStaticCardId = kNoCard;
  float _timeStart = 0;
  bool isFinished = false;
  Subscriptions subscriptions;

  Ref<Button> btnReset, btnAutoCollect, btnQuit;
  const Sprite* sprBg = nullptr;
  Ref<SpriteRenderer> rendererBg;
  Ref<Object> tfAutoOn, tfAutoOff;
  Ref<Particles> ptsSpawnTroop;

  FIELDS(CampaignMode, keyValuePairs, testSpawn, btnReset, btnAutoCollect, btnQuit, sprBg, rendererBg, tfAutoOn,
         tfAutoOff, ptsSpawnTroop, kInspectOnly, _selectedStaticCardId, _timeStart, isFinished, _unitCardData,
         LevelData_)
};

// A floor of the tower. The result popup records it, and the chapter map hears nothing of it.
class LegendTowerMode : public CampaignMode {
 private:
  void Init() override;
  void InitBattleData() override;
  void GameFinish(bool isWin) override { GrantAndAnnounce(isWin); }
};

class SquadMode : public Component {};
