/*
 * Takes a map monster from its first appearance to its removal. Activating it plays the opening
 * conversation, if it has one, then opens a preview of the enemies, whose callback loads the
 * battle. A win ends in RemoveUnitOnMap, which records the kill, announces it and lets the closing
 * conversation run.
 */
#include "campaign/fights/campaign_monster.h"

#include "battle/preview/preview_enemy_popup.h"
#include "campaign/map/campaign_map_scene.h"
#include "campaign/objects/talk.h"
#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "data/util/game_util.h"
#include "framework/events/event_dispatcher.h"

void MonsterConversation::ShowBeforeCombat(Action callback) {
  FinishConversationBeforeCombat = std::move(callback);
  Talk(*this, _conversationBefore, FinishConversationBeforeCombat);
}

void MonsterConversation::ShowAfterCombat(Action callback) {
  FinishConversationAfterCombat = std::move(callback);
  Talk(*this, _conversationAfter, FinishConversationAfterCombat);
}

void CampaignMonster::OnCreate() {
  CampaignUnitCombat::OnCreate();
  _conversation = Owner().Get<MonsterConversation>();
}

void CampaignMonster::OnStart() {
  // An ordinary monster shows its level only while the map is being edited; a boss shows its title
  // in play too.
  _txtLevel->Owner().SetActive(isBoss || MapEditing::Get().isOn);
  _txtLevel->SetText(isBoss ? STR_Boss : STR_Lv + std::to_string(levelId));
  if (const Ref<Object> model = GameUtil::GetUnitCampaignModel(modelUnitId))
    Instantiate(*model, Position(), &Owner()).localScale *= scale;
  CampaignUnitCombat::OnStart();
}

void CampaignMonster::ActiveActity() {
  if (_conversation && _conversation->IsShowBeforeCombat) {
    _conversation->ShowBeforeCombat([this] { OpenPreview(); });
  } else {
    OpenPreview();
  }
}

void CampaignMonster::OpenPreview() {
  PreviewEnemyPopup::Instance().Open(levelId, [self = Ref(this)] { self->LoadCombat(); });
}

void CampaignMonster::RemoveUnitOnMap() {
  CampaignUnitCombat::RemoveUnitOnMap();
  UserData& records = GameData::UserData();
  records.BOProfile.OnKillMonster();
  // The kill is recorded before the event goes out, because the map's HUD answers by reading the
  // unlocks from the profile.
  EventDispatcherExtension::PostEvent(EventID::CAMPAIGN_KILL_ENEMY);
  const DynamicValue& handOver = DynamicValue::Get();
  if (isBoss) records.BOCampaignProgress.SetPassChapter(handOver.SelectedChapterId, handOver.curChapterMode);
  if (_conversation && _conversation->IsShowAfterCombat) _conversation->ShowAfterCombat([] {});
}

void CampaignTest::OnStart() {
  if (!MapEditing::Get().isOn) return;
  btnTestKillEnemy->Owner().SetActive(true);
  btnTestKillEnemy->onClick.Add(this, [] {
    // Goes straight to the removal: no battle is loaded and no pending win is taken.
    if (const auto monster = FindFirst<CampaignMonster>()) monster->RemoveUnitOnMap();
  });
}
