#include "campaign/fights/campaign_unit_combat.h"

#include "campaign/pickups/map_rewards.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/words/words.h"
#include "framework/events/event_dispatcher.h"
#include "framework/popups/toast_ui.h"
#include "framework/transition/my_transition.h"

namespace {

constexpr float kSettleDelay = 0.5f;
constexpr float kArenaRevealDelay = 1;

}  // namespace

void CampaignUnitCombat::OnStart() {
  CampaignActivity::OnStart();
  CheckLastResultCombat();
}

void CampaignUnitCombat::LoadCombat() {
  LoadLevel();
  DynamicValue::Get().lastCampaignUnitCombat = id;
}

void CampaignUnitCombat::LoadLevel() {
  if (BaseBOTeam::AutoFillCardDeck()) ToastUI::Instance().Show(Words::Translate(BaseBOTeam::STR_Deck));
  EventDispatcherExtension::PostEvent(EventID::CAMPAIGN_START_COMBAT);
  DynamicValue& handOver = DynamicValue::Get();
  // Quitting a battle writes no outcome, so an earlier win would count for this one.
  handOver.isCampaignMonsterWin = false;
  handOver.IsLegendTower = false;
  handOver.SelectedLevelStage = levelId;
  MyTransition::Instance().LoadScene(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL);
}

// The battle saved its win with its reward, so this finds it after a restart as well. The hand-over
// values name the same win while the run lasts, and a won fight of another mode or chapter is not this one.
void CampaignUnitCombat::CheckLastResultCombat() {
  if (!GameData::UserData().BOCampaignProgress.IsPendingWin(DynamicValue::Get().SelectedChapterId, id)) return;
  if (_collider) _collider->SetEnabled(false);
  After(kSettleDelay, [this] { OnCombatWin(); });
}

void CampaignUnitCombat::OnCombatWin() {
  ResetCampaignTemp();
  // In the frame of the credit, which reaches the disk as it ends: the disk holds the win either waiting or
  // credited, never both or neither.
  GameData::UserData().BOCampaignProgress.TakePendingWin(id);
  RemoveUnitOnMap();
  GameSaver::SaveAtEndOfFrame();
}

void CampaignUnitCombat::ResetCampaignTemp() {
  DynamicValue::Get().isCampaignMonsterWin = false;
  DynamicValue::Get().lastCampaignUnitCombat.clear();
}

void CampaignArena::RemoveUnitOnMap() {
  GameData::UserData().BOUserArena.CollectArena(
      ArenaData(id, DynamicValue::Get().SelectedChapterId, levelId, rewards, RequireResource()));
}

void CampaignArena::OnCombatWin() {
  CampaignUnitCombat::OnCombatWin();
  Flourish();
  // Paid with the record, in one moment; the reveal only shows what is already in the wallet.
  const std::vector<AnyBox> boxes = ToBoxes(rewards);
  MapRewards::Grant(boxes);
  if (!boxes.empty()) After(kArenaRevealDelay, [boxes] { MapRewards::Show(boxes); });
}
