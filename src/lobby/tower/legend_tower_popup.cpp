/*
 * Draws the tower from two numbers in the profile: the highest floor beaten and the highest chest
 * claimed. InitUI compares them. A shown floor not yet beaten gets its boss and the battle button,
 * a beaten one the chest and the claim button, and past the last floor there is the summit. Battle
 * hands the floor number over in DynamicValue and leaves the lobby. Claiming goes through
 * PreviewChest to Claim, which updates the profile and runs InitUI again. Door and chest are
 * started by timers, after InitUI has returned.
 */
#include "lobby/tower/legend_tower_popup.h"

#include "battle/preview/preview_enemy_popup.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "data/util/game_extentions.h"
#include "data/util/game_util.h"
#include "engine/animation/tween.h"
#include "engine/content/findings.h"
#include "engine/ui/rect.h"
#include "framework/popups/toast_ui.h"
#include "framework/sound/sound_controller.h"
#include "framework/tutorial/tutorial_controller.h"
#include "lobby/hub/leave_lobby.h"
#include "lobby/rewards/preview_chest.h"
#include "services/review/rating_handle.h"

namespace {

constexpr float kSecondsToDoor = 1;
constexpr float kSecondsToChest = 1;
constexpr float kSecondsToChestIdle = 2.8f;
constexpr float kStoreysInBackground = 3;

BOProfile& Profile() { return GameData::UserData().BOProfile; }

// Null above the top.
const LegendTowerFloorData* Floor(int number) { return GameData::StaticData().LegendTowerData.GetData(number); }
// With chests claimed up to floor 3, this is floor 4.
int ShownFloor() { return Profile().LegendTowerCollectedLevel() + 1; }
// Counts from battles, not chests, so it runs one ahead of the shown floor while a chest waits:
// with floor 4 beaten and 3 claimed, it is 5 and the shown floor is 4.
int NextBattleFloor() { return Profile().LegendTowerLevel() + 1; }
bool IsShownFloorBeaten() { return Profile().LegendTowerLevel() >= ShownFloor(); }
bool HasFirstFloorLook() { return Profile().LegendTowerLevel() == 1; }

UnitCardId BossOf(const LegendTowerFloorData& floor) { return floor.battleData.bossSpawnData.bossId; }

// Nothing for a kind without a model, such as the boss of a floor that has none.
Ref<Object> PlaceModel(UnitCardId kind, Object& anchor) {
  const Ref<Object> model = GameUtil::GetUnitUIModel(kind);
  return model ? &Instantiate(*model, &anchor) : nullptr;
}

}  // namespace

void LegendTowerPopup::PopupOpen() {
  if (_uiScaler) _uiScaler->Open(ScaleType_);
  IGamePopup::PopupOpen();
  InitUI(false);
}

void LegendTowerPopup::PopupClose() {
  if (_uiScaler) _uiScaler->Close();
  IGamePopup::PopupClose();
}

// Rebuilds the whole popup from the profile, so it can be called again after any change there.
// Pass true to leave the gate hidden, as Claim does when it moves on to the next floor.
void LegendTowerPopup::InitUI(bool isHideDoorAnim) {
  // ShowFloor overwrites the references to the figures, so the old ones must be destroyed first or
  // they would stay on the screen.
  Clear();
  const LegendTowerFloorData* floor = Floor(ShownFloor());
  const bool isPass = IsShownFloorBeaten();
  if (floor) ShowFloor(*floor, isPass);
  // On a beaten floor the chest is left as it is here, and ShowChest turns it on a second later.
  if (!floor || !isPass) goChestReward->SetActive(false);
  btnBattle->Owner().SetActive(floor && !isPass);
  btnClaim->Owner().SetActive(floor && isPass);
  btnOpenRewardPanel->Owner().SetActive(floor != nullptr);
  btnInfo->Owner().SetActive(floor != nullptr);
  goSummit->SetActive(floor == nullptr);

  // The boss of the floor above waits at its own anchor. On the last floor there is none, and
  // Clear has left the reference null.
  if (const LegendTowerFloorData* above = Floor(ShownFloor() + 1)) _tfBoss2 = PlaceModel(BossOf(*above), *tfBossNext);
  goGate->SetActive(!isHideDoorAnim);
  goMain->SetActive(true);
  goRewardPanel->SetActive(false);
  BgLoad();
}

void LegendTowerPopup::Clear() {
  for (Ref<Object>* model : {&_tfHero, &_tfBoss, &_tfBoss2}) {
    // The reference is emptied before the object goes, so a second Clear finds nothing to destroy.
    if (const Ref<Object> old = std::exchange(*model, nullptr)) old->Destroy();
  }
}

void LegendTowerPopup::BgLoad() {
  const Sprite* look = HasFirstFloorLook() ? bgFirstFloor : bgHighFloor;
  bgFloor->SetSprite(look);
  bgFloor2->SetSprite(look);
}

void LegendTowerPopup::MoveupFloor() {
  Object& background = bgFloor->Owner();
  // With a background 3000 high, a storey is 1000, and the picture slides down by that much.
  const float storey = background.Get<Rect>()->Size().y / kStoreysInBackground;
  Tweens::LocalMove(background, Axis::Y, background.localPosition.y - storey, FLOAT_Time_Floor_Moving);
}

Object& LegendTowerPopup::GetHeroMainPos() const { return HasFirstFloorLook() ? *tfHero1stFloor : *tfHero; }
Object& LegendTowerPopup::GetBossMainPos() const { return HasFirstFloorLook() ? *tfBoss1stFloor : *tfBoss; }

// ShowFloor plays these three clips by name, so a rig that lacks one is reported here, before the
// popup needs it.
void LegendTowerPopup::Check(Findings& findings) const {
  findings.Require(spineDoor && spineDoor->HasClip(STR_Door_Open) && spineDoor->HasClip(STR_Door_Close), Where(),
                   fmt::format("spineDoor needs the clips '{}' and '{}'", STR_Door_Open, STR_Door_Close));
  findings.Require(spineChest && spineChest->HasClip(STR_ChestIdle), Where(),
                   fmt::format("spineChest needs the clip '{}'", STR_ChestIdle));
}

void LegendTowerPopup::OnCreate() {
  btnClaim->onClick.Add(this, [this] { OnClickClaim(); });
  btnBattle->onClick.Add(this, [this] { OnClickBattle(); });
  btnOpenRewardPanel->onClick.Add(this, [this] { OnClickOpenReward(); });
  btnCloseRewardPanel->onClick.Add(this, [this] { OnClickCloseReward(); });
  btnClose->onClick.Add(this, [this] { OnClickClose(); });
  btnInfo->onClick.Add(this, [this] { OnClickInfo(); });
}

void LegendTowerPopup::OnStart() {
  // OnClickBattle sets this flag on the way out, so a lobby that starts with it still set opens on
  // the tower.
  if (DynamicValue::Get().IsLegendTower) PopupOpen();
}

void LegendTowerPopup::ShowFloor(const LegendTowerFloorData& floor, bool isPass) {
  // The hero stands on both kinds of floor; the boss is placed just on an unbeaten one.
  _tfHero = PlaceModel(GameData::UserData().BOHeroAltar.SelectedHeroId(), GetHeroMainPos());
  if (isPass) {
    RatingHandle::OnLegendTowerCompleted(static_cast<int>(floor.id));
    After(kSecondsToChest, [this] { ShowChest(); });
    // The idle loop starts 1.8 seconds after ShowChest has turned the chest on.
    After(kSecondsToChestIdle, [this] { spineChest->Play(STR_ChestIdle, true); });
  } else {
    _tfBoss = PlaceModel(BossOf(floor), GetBossMainPos());
  }
  tmpFloor->SetText(GameExtentions::ToLocalized(STR_FLOOR) + std::to_string(floor.id));
  rewardPanel->Init(floor.rewards, {});
  After(kSecondsToDoor, [this, isPass] { spineDoor->Play(isPass ? STR_Door_Open : STR_Door_Close, false); });
}

void LegendTowerPopup::ShowChest() {
  // Things may have changed in the second since the timer was set: a claim can have moved on to an
  // unbeaten floor, or an earlier timer can have shown the chest already. Either way there is
  // nothing to do, and the sound is not repeated.
  if (!IsShownFloorBeaten() || goChestReward->IsActiveSelf()) return;
  goChestReward->SetActive(true);
  // OnClickClose switches goMain off, so a popup closed within that second stays silent.
  if (goMain->IsActive()) SoundController::Instance().PlaySound(clipChest);
}

// The record and the grant go together, so a game closed at the chest still has the chest to open.
void LegendTowerPopup::Claim(const LegendTowerFloorData& floor, int times) {
  // InitUI below reads the profile to choose the floor, so the claim has to be recorded before it
  // runs.
  Profile().ClaimRewardLegendTowerLevel(static_cast<int>(floor.id));
  // The whole list is granted once per time: with 2, each reward is added twice.
  for (int i = 0; i < times; ++i) UserDataHelper::AddMultiReward(floor.rewards);
  GameSaver::SaveAtEndOfFrame();

  // The floor's contents stay hidden for the second in which the background slides, and return
  // when it has arrived.
  goMainFloor->SetActive(false);
  InitUI(true);
  MoveupFloor();
  After(FLOAT_Time_Floor_Moving, [this] { goMainFloor->SetActive(true); });
}

void LegendTowerPopup::OnClickBattle() {
  GameExtentions::ShowInterAds();
  if (BOCampaignTeam::AutoFillCardDeck()) {
    ToastUI::Instance().Show(GameExtentions::ToLocalized(BOCampaignTeam::STR_Deck));
  }
  TutorialController::Instance().Next();
  // Both values must be in place before LeaveLobbyFor, since they tell the battle which floor it
  // is for.
  DynamicValue& handOver = DynamicValue::Get();
  handOver.LegendTowerLevel = NextBattleFloor();
  handOver.IsLegendTower = true;
  LeaveLobbyFor(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL);
}

void LegendTowerPopup::OnClickClaim() {
  const LegendTowerFloorData* floor = Floor(ShownFloor());
  // The same conditions under which InitUI shows the button, tested again because the claim
  // changes the profile.
  if (!floor || !IsShownFloorBeaten()) return;
  // Nothing is granted yet: Claim runs when the chest calls back with the number of times. The
  // callback holds a pointer into the static data, which must stay loaded until then.
  PreviewChest::Instance().Open(ToBoxes(floor->rewards), [this, floor](int times) { Claim(*floor, times); });
}

void LegendTowerPopup::OnClickInfo() {
  // Previews the next battle, not the shown floor: while floor 4's chest waits, this shows the
  // enemies of floor 5. With the last floor beaten there is no data, and the press does nothing.
  if (const LegendTowerFloorData* floor = Floor(NextBattleFloor())) {
    PreviewEnemyPopup::Instance().Open(floor->battleData);
  }
}

void LegendTowerPopup::OnClickClose() {
  PopupClose();
  // InitUI turns goMain on again at the next opening.
  goMain->SetActive(false);
}
