#include "lobby/missions/game_quest_elements.h"

#include "data/game_data.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/util/extentions.h"

void QuestRewardPanel::InitUI(const RewardData& rewardData) {
  const StaticData& tables = GameData::StaticData();
  if (!rewardData.cards.empty()) {
    const CardBoxData& box = rewardData.cards.front();
    const UnitCardData* card = tables.CardData.GetData(box.cardId);
    Show(card ? card->icon : nullptr, box.quantity);
  } else if (!rewardData.currencies.empty()) {
    const ConsumableBoxData& box = rewardData.currencies.front();
    Show(tables.ConsumableData.GetData(box.consumable)->sprIcon, box.quantity);
  }
}

void QuestRewardPanel::Show(const Sprite* sprite, int number) {
  _iconReward->SetSprite(sprite);
  _textReward->SetText(Extentions::ToShortString(number));
}

void GameDailyQuestElement::InitUI() {
  GameQuestElement::InitUI();
  tmpProgressPoint->SetText(std::to_string(Data()->progressPoint));
}

void GameDailyQuestElement::OnClickCollect() {
  TutorialController::Instance().Next();
  GameQuestElement::OnClickCollect();
}
