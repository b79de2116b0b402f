#include "campaign/fights/campaign_unit_combat.h"

#include "campaign/pickups/map_rewards.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "engine/words/words.h"
#include "framework/events/event_dispatcher.h"
#include "framework/popups/toast_ui.h"
#include "framework/transition/my_transition.h"

namespace {

constexpr float kSettleDelay = 0.5f;
constexpr float kArenaPayDelay = 1;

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

void CampaignUnitCombat::CheckLastResultCombat() {
  const DynamicValue& handOver = DynamicValue::Get();
  if (handOver.lastCampaignUnitCombat != id || !handOver.isCampaignMonsterWin) return;
  if (_collider) _collider->SetEnabled(false);
  After(kSettleDelay, [this] { OnCombatWin(); });
}

void CampaignUnitCombat::OnCombatWin() {
  ResetCampaignTemp();
  RemoveUnitOnMap();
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
  owed = ToBoxes(rewards);
  After(kArenaPayDelay, [this] { Pay(); });
}

void CampaignArena::OnDisable() { MapRewards::Grant(std::exchange(owed, {})); }

void CampaignArena::Pay() {
  if (owed.empty()) return;
  const std::vector<AnyBox> boxes = std::exchange(owed, {});
  MapRewards::Grant(boxes);
  MapRewards::Show(boxes);
}
