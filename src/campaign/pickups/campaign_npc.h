#pragma once

#include "campaign/objects/campaign_activity.h"
#include "engine/dialogue/conversation.h"

// The gift of the character on its object.
class NpcAddReward : public Component {
 public:
  void Execute() const;
  // For the chapter's summary, which lists only the gifts that are merely shown.
  std::vector<ConsumableBoxData> Currencies() const { return onlyShow ? currencies : decltype(currencies){}; }
  std::vector<CardBoxData> Cards() const { return onlyShow ? cards : decltype(cards){}; }

  std::vector<ConsumableBoxData> currencies;
  std::vector<CardBoxData> cards;
  // Shows them without granting them.
  bool onlyShow = false;

  FIELDS(NpcAddReward, currencies, cards, onlyShow)
};

// A character who talks when touched. One with a gift gives it at the end, and leaves.
class CampaignNpc : public CampaignActivity {
 public:
  bool Leaves() const { return IsRemoveNpcOnEnded || Owner().Get<NpcAddReward>(); }

 private:
  void OnDisable() override;
  void OnTriggerTarget() override;
  void OnConversationEnd();

  bool IsRemoveNpcOnEnded = false;
  const Conversation* _conversation = nullptr;

  FIELDS(CampaignNpc, IsRemoveNpcOnEnded, _conversation)
};
