/*
 * Starts a character's conversation on contact; at its end the gift is given first, and then the
 * character is removed if it is one that leaves.
 */
#include "campaign/pickups/campaign_npc.h"

#include "campaign/objects/talk.h"
#include "campaign/pickups/map_rewards.h"

void NpcAddReward::Execute() const {
  const std::vector<AnyBox> boxes = MapRewards::CardsThenCurrencies(cards, currencies);
  if (!onlyShow) MapRewards::Grant(boxes);
  MapRewards::Show(boxes);
}

// Drops the waiting callback, which would otherwise still point at this character.
void CampaignNpc::OnDisable() { Dialogue::OnEnded().Remove(this); }

void CampaignNpc::OnTriggerTarget() {
  Talk(*this, _conversation, [this] { OnConversationEnd(); });
}

void CampaignNpc::OnConversationEnd() {
  if (const auto gift = Owner().Get<NpcAddReward>()) gift->Execute();
  if (Leaves()) RemoveUnitOnMap();
}
