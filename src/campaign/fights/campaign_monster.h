#pragma once

#include "campaign/fights/campaign_unit_combat.h"
#include "engine/dialogue/conversation.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"

// What the monster on its object says around its fight. Each callback runs when its conversation ends, and
// at once when there is none.
class MonsterConversation : public Component {
 public:
  void ShowBeforeCombat(Action callback);
  void ShowAfterCombat(Action callback);

  bool IsShowBeforeCombat = false;
  bool IsShowAfterCombat = false;

 private:
  const Conversation* _conversationBefore = nullptr;
  const Conversation* _conversationAfter = nullptr;
  Action FinishConversationBeforeCombat, FinishConversationAfterCombat;

  FIELDS(MonsterConversation, IsShowBeforeCombat, _conversationBefore, IsShowAfterCombat, _conversationAfter)
};

// Shows its level's enemies before the fight. Beating it gives experience; beating the boss passes the chapter.
class CampaignMonster : public CampaignUnitCombat {
 public:
  static constexpr const char* STR_Lv = "lv.";
  static constexpr const char* STR_Boss = "Boss";

  bool IsBoss() const { return isBoss; }
  bool IsInEveryMode() const override { return true; }
  void ActiveActity() override;
  void RemoveUnitOnMap() override;

  // Whose figure stands on the map.
  UnitCardId modelUnitId = UnitCardId::Soldier_Spearman;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OpenPreview();

  bool isBoss = false;
  float scale = 2;
  Ref<Text> _txtLevel;
  Ref<MonsterConversation> _conversation;

  FIELDS(CampaignMonster, isBoss, modelUnitId, scale, _txtLevel)
};

// While MapEditing is on: a button that beats the first monster without a fight.
class CampaignTest : public Component {
  void OnCreate() override { btnTestKillEnemy->Owner().SetActive(false); }
  void OnStart() override;

  Ref<Button> btnTestKillEnemy;

  FIELDS(CampaignTest, btnTestKillEnemy)
};
