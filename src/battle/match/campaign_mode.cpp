/*
 * Runs one battle from the scene's start to its result. Init settles whether the campaign or the
 * tower mode stays, OnCreate gathers the parts under the shared parent, and OnStart loads the
 * level and announces the start. Cards are paid for through the action handler before the spawner
 * puts their units out. A hero's death or the clock leads to FinishOnce, which lets a single
 * result through to the reward and the finish event.
 */
#include "battle/match/campaign_mode.h"

#include "battle/match/gameplay.h"
#include "battle/units/unit.h"
#include "battle/units/unit_manager.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_config.h"
#include "data/config/game_static_value.h"
#include "data/formulas/unit_stats_helper.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/content/scenes.h"
#include "engine/core/app.h"
#include "engine/words/words.h"
#include "framework/popups/alert_popup_ui.h"
#include "framework/transition/my_transition.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/util/extentions.h"
#include "services/ads/ad_mediation.h"

using EventDispatcherExtension::PostEvent;

namespace {

constexpr float kStartBonusDelay = 1;
constexpr int kStartBonusStamina = 2;
constexpr int kAutoCollectBattlesPerVideo = 5;

std::vector<UserCard> Deck() {
  std::vector<UserCard> deck;
  // Copies the entries, so the battle plays with a deck of its own.
  for (const UserCard* card : GameData::UserData().BOCampaignTeam.GetTeam()) deck.push_back(*card);
  return deck;
}

// Tutorials outlive scenes, but the battle's own can only be finished on this field.
void EndBattleTutorial() {
  const Ref<TutorialController> tutorials = FindFirst<TutorialController>();
  // Without a controller the type counts as NONE, and nothing is destroyed.
  const TutorialType running = tutorials ? tutorials->CurrentType() : TutorialType::NONE;
  if (running == TutorialType::SPAWN_TROOP || running == TutorialType::AID_BOX) tutorials->DestroyTutorial();
}

}  // namespace

// The two conditions are opposites, so of a campaign and a tower mode in one scene exactly one
// takes charge.
void CampaignMode::Init() { TakeChargeIf(!DynamicValue::Get().IsLegendTower); }
void LegendTowerMode::Init() { TakeChargeIf(DynamicValue::Get().IsLegendTower); }

void CampaignMode::TakeChargeIf(bool isWanted) {
  // The object lives on until the end of the frame, which is why OnCreate tests IsDoomed right
  // after Init.
  if (!isWanted) return Owner().Destroy();
  Gameplay::Init(*this);
  rendererBg->sprite = sprBg;
}

void CampaignMode::InitBattleData() {
  const int level = DynamicValue::Get().SelectedLevelStage;
  LevelData_ = GameData::StaticData().CampaignData.GetData(level);
  if (!LevelData_) Log::Error("There is no level {}", level);
}

void LegendTowerMode::InitBattleData() {
  const int number = DynamicValue::Get().LegendTowerLevel;
  const LegendTowerFloorData* floor = GameData::StaticData().LegendTowerData.GetData(number);
  if (!floor) return Log::Error("There is no tower floor {}", number);
  // Points into the static data. When the floor is missing it stays null, and OnStart goes back to
  // the home scene.
  LevelData_ = &floor->battleData;
}

void CampaignMode::OnCreate() {
  Init();
  if (Owner().IsDoomed()) return;

  const Object& parts = *Owner().Parent();
  playerActionHandler.emplace(Deck(), parts.GetInChildren<ICardHandler>(), parts.GetInChildren<IStaminaHandler>());
  spawner.emplace(parts.GetInChildren<IRectLimitSpawn>());
  gameMap = parts.GetInChildren<IGameMap>();

  btnReset->onClick.Add(this, [this] { OnReset(); });
  btnAutoCollect->onClick.Add(this, [this] { OnClickAutoCollect(); });
  btnQuit->onClick.Add(this, [this] { OnQuit(); });
  UpdateStateAutoCollect();
}

void CampaignMode::OnEnable() {
  // The unwanted mode lingers to the end of the frame, and must not hear the other one start.
  if (Owner().IsDoomed()) return;
  subscriptions.Add(EventID::INGAME_PLAYER_SELECT_CARD, {this, &CampaignMode::OnSelectCard});
  subscriptions.Add(EventID::INGAME_MAP_INIT, {this, &CampaignMode::OnMapInitFinish});
  subscriptions.Add(EventID::HOME_ON_A_SECONDS_PASS, {this, &CampaignMode::OnSecondsPass});
  subscriptions.Add(EventID::INGAME_HERO_DIE, {this, &CampaignMode::OnHeroDie});
}

void CampaignMode::OnStart() {
  InitBattleData();
  // Leaves before the lines below read LevelData_.
  if (!LevelData_) return Scenes::Load(STR_HomeScene);

  UnitManager::Instance().BeginBattle(gameMap->HeroPos());
  gameMap->Setup(LevelData_->mapSize);
  // CardPanelUI deals the first hand on this event, so the level and the handlers must be ready by
  // now.
  PostEvent(EventID::INGAME_START_GAME);
  // TimeLeft and CheckFinishByTime both count from here, not from the loading of the scene.
  _timeStart = Time::Now();

  if (GameConfig::Instance().IsTesting) return;
  After(kStartBonusDelay, [this] {
    playerActionHandler->StaminaManager()->AddStamina(kStartBonusStamina);
    TutorialController::Instance().Begin(TutorialType::SPAWN_TROOP);
  });
}

void CampaignMode::OnDestroy() {
  // A mode that never loaded a level started no battle, and leaves the tutorials alone.
  if (LevelData_) EndBattleTutorial();
}

void CampaignMode::CreateHero() {
  spawner->UserSpawnHero(GameData::UserData().BOHeroAltar.SelectedHeroId(), gameMap->HeroPos());
}

void CampaignMode::SpawnMonster(int64_t idCard, Vec2 pos, int bonusStats, int unitNumber) {
  spawner->EnemySpawnUnit(idCard, pos, bonusStats, unitNumber);
}

void CampaignMode::PlayerUsingCard(Vec3 spawnPos) {
  // ReleaseCard takes the payment. If it refuses, nothing is spawned and no card is drawn.
  if (!ValidCardSelected() || !playerActionHandler->ReleaseCard()) return;
  const UnitCardData* card = GameData::StaticData().CardData.GetUnit(_selectedStaticCardId);
  // One card puts out as many units as its Stack, or a single one when the static data does not
  // know it.
  spawner->UserSpawnUnit(_selectedStaticCardId, spawnPos, card ? card->Stack : 1);
  // The order matters: this moves the preview that the player has seen into the hand, and only
  // then is a new preview picked.
  playerActionHandler->DrawCard();
  playerActionHandler->DrawPreviewCard();

  ptsSpawnTroop->Owner().SetPosition({spawner->ApplyLimitPos(spawnPos), 0});
  // Drops what is left of the last effect, so that quick plays each start a fresh one.
  ptsSpawnTroop->Clear();
  ptsSpawnTroop->Play();
  ClearCard();
}

// ---- The end of the battle.

void CampaignMode::OnHeroDie(bool isTeamA) {
  // The flag names the side of the dead hero, and serves as the result too, since team A is the
  // enemy. The player's hero dying loses in every mode; an enemy hero dying wins only in
  // Kill_Boss.
  if (!isTeamA || LevelData_->modeType == NormalModeType::Kill_Boss) FinishOnce(isTeamA);
}

float CampaignMode::TimeLeft() const {
  // With a total of 60, 45 seconds in gives 15, and 70 seconds in gives 0 rather than -10.
  return std::max(static_cast<float>(LevelData_->totalTime) - (Time::Now() - _timeStart), 0.f);
}

void CampaignMode::CheckFinishByTime() {
  if (!LevelData_ || LevelData_->modeType != NormalModeType::Defense_Time) return;
  // In a Defense_Time level, lasting longer than the total is the win. At exactly the total
  // TimeLeft is already 0, but the battle still runs.
  if (Time::Now() - _timeStart > static_cast<float>(LevelData_->totalTime)) FinishOnce(true);
}

void CampaignMode::FinishOnce(bool isWin) {
  // The exchange gives the old flag, so the first result stands and a later death or timeout
  // changes nothing.
  if (!std::exchange(isFinished, true)) GameFinish(isWin);
}

void CampaignMode::GameFinish(bool isWin) {
  DynamicValue& handOver = DynamicValue::Get();
  handOver.isCampaignMonsterWin = isWin;
  // The map credits a won map fight when it is back, which may be in a later run: the win is saved with
  // the reward. A replay from the lobby names no map object.
  if (isWin && !handOver.lastCampaignUnitCombat.empty()) {
    GameData::UserData().BOCampaignProgress.AddPendingWin(handOver.SelectedChapterId, handOver.lastCampaignUnitCombat);
  }
  // Comes after the pending win, so that the save asked for in there holds both the win and its
  // reward.
  GrantAndAnnounce(isWin);
}

void CampaignMode::GrantAndAnnounce(bool isWin) {
  if (isWin) {
    GameData::UserData().BOConsumable.Add(LevelData_->completeReward);
    // The result shows it, and a game killed on the result keeps it, with the win that waits for the map.
    GameSaver::SaveAtEndOfFrame();
  }
  // Posted for a loss as well, which gets no reward and asks for no save.
  PostEvent(EventID::INGAME_FINISH, isWin);
}

// ---- The buttons.

void CampaignMode::OnReset() { Scenes::Load(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL); }

void CampaignMode::OnQuit() {
  // OnQuitGame is static, so the popup keeps no pointer to this mode.
  AlertPopupUI::Instance().Show(Words::Translate(STR_QuitGamePlay), &OnQuitGame, Action{});
}

void CampaignMode::OnQuitGame() {
  EndBattleTutorial();
  MyTransition::Instance().LoadScene(STR_HomeScene);
}

void CampaignMode::OnClickAutoCollect() {
  AdMediation::ShowRewardVideo(this, [this] { OnRvCompleted(); });
}

void CampaignMode::OnRvCompleted() {
  // Adds to what is left: 2 battles remaining become 7.
  DynamicValue::Get().AutoActiveCombatCount += kAutoCollectBattlesPerVideo;
  UpdateStateAutoCollect();
}

void CampaignMode::UpdateStateAutoCollect() {
  const bool isOn = DynamicValue::Get().AutoActiveCombatCount > 0;
  tfAutoOn->SetActive(isOn);
  tfAutoOff->SetActive(!isOn);
}

// ---- The debug spawner.

void CampaignMode::OnUpdate() {
  if (!GameConfig::Instance().IsTesting) return;
  if (Input::KeyPressed(Key::F1)) testSpawn = !testSpawn;
  if (!testSpawn) return;

  const auto held = std::ranges::find_if(keyValuePairs, Input::KeyHeld, &TestUnitKey::key);
  // The choice stays after the key is let go, so later presses place the same unit until another
  // key is held.
  if (held != keyValuePairs.end()) _unitCardData = held->card;
  if (!Input::PointerPressed() || !_unitCardData) return;

  const Vec2 pointer = Input::PointerPosition();
  // The right half of the screen spawns for the enemy. On a width of 1080, x = 540 is still the
  // player's side and 541 is team A's.
  const bool isTeamA = pointer.x > std::floor(Screen::Size().x / 2);
  const auto model = GameUtil::GetUnitInGameModel(_unitCardData->UnitCardId, OutfitId::None);
  if (model) CreateSingleUnit(*model, Extentions::GetMouseWorldPos(pointer), isTeamA);
}

void CampaignMode::CreateSingleUnit(const Spawner::Unit& model, Vec2 point, bool isTeamA) {
  const UnitCardData* card = GameData::StaticData().CardData.GetData(model.CardId());
  // Spawns directly, so no card leaves the hand and no stamina is spent.
  if (card) Spawner::SpawnUnitModel(model, point, isTeamA, UnitStatsHelper::UserUnitApplyBonusStat(*card), card->id);
}
