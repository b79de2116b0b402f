/*
 * Fills the reward badge of a mission row, and adds the points and a tutorial step to the daily
 * quest's row.
 */
#include "lobby/missions/game_quest_elements.h"

#include "data/game_data.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/util/extentions.h"
#include "lobby/rewards/box_looks.h"

void QuestRewardPanel::InitUI(const RewardData& rewardData) {
  // One box stands for the whole reward: two cards and a currency show the first card and its
  // quantity. An empty reward leaves the badge as it was.
  if (!rewardData.cards.empty()) {
    const CardBoxData& box = rewardData.cards.front();
    const UnitCardData* card = GameData::StaticData().CardData.GetData(box.cardId);
    // An unknown card id still shows its quantity, with a null sprite.
    Show(card ? card->icon : nullptr, box.quantity);
  } else if (!rewardData.currencies.empty()) {
    const ConsumableBoxData& box = rewardData.currencies.front();
    Show(BoxLooks::IconOf(box), box.quantity);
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
