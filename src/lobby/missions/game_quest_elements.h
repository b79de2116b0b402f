#pragma once

#include "lobby/missions/quest_element_base.h"

// The badge of a reward: its first card, or without cards its first currency.
class QuestRewardPanel : public Component {
 public:
  void InitUI(const RewardData& rewardData);
  void Show(const Sprite* sprite, int number);

 private:
  Ref<Image> _iconReward;
  Ref<Text> _textReward;

  FIELDS(QuestRewardPanel, _iconReward, _textReward)
};

// A row with a reward badge and a word on its button.
template <class TData>
class GameQuestElement : public MyLib::Module::QuestElementBase<TData> {
 public:
  static constexpr const char* Str_Claim = "Claim";
  static constexpr const char* Str_Claimed = "Claimed";

 protected:
  void InitUI() override {
    MyLib::Module::QuestElementBase<TData>::InitUI();
    _rewardElement = this->Owner().template GetInChildren<QuestRewardPanel>(Inactive::Include);
    _rewardElement->InitUI(this->Data()->RewardData);
    _tmpClaim->SetText(this->IsAvailable() ? Str_Claim : Str_Claimed);
    goReady->SetActive(this->CanCollect());
  }

 private:
  Ref<Text> _tmpClaim;
  // Shown while the reward waits. The tutorial points at it, and so never at a dead button.
  Ref<Object> goReady;
  Ref<QuestRewardPanel> _rewardElement;

  FIELDS(GameQuestElement, _tmpClaim, goReady, kInspectOnly, _rewardElement)
};

class GameDailyQuestElement : public GameQuestElement<GameDailyQuestData> {
  void InitUI() override;
  void OnClickCollect() override;

  Ref<Text> tmpProgressPoint;

  FIELDS(GameDailyQuestElement, tmpProgressPoint)
};

class GameAchievementElement : public GameQuestElement<GameAchievementData> {};
