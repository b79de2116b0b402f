/*
 * Takes a pickup off the map, then applies its effect: cards, health or a mining rate.
 */
#include "campaign/pickups/pickups.h"

#include "campaign/objects/price_label.h"
#include "campaign/pickups/map_rewards.h"
#include "data/config/dynamic_value.h"
#include "data/game_data.h"

void CampaignResourceCard::OnTriggerTarget() {
  RemoveUnitOnMap();
  const std::vector<AnyBox> boxes = MapRewards::CardsThenCurrencies(rewards);
  MapRewards::Grant(boxes);
  MapRewards::Show(boxes);
}

void CampaignRegenHpItem::OnTriggerTarget() {
  RemoveUnitOnMap();
  float& health = DynamicValue::Get().campaignHeroHpPercent;
  // Health is a share of the full amount and stops at 1: 0.8 plus 0.33 gives 1, not 1.13.
  health = std::min(1.f, health + regenHpValue);
}

// The mine is saved as taken and loses its collider and price label, but its object is not
// destroyed here.
void CampaignMine::RemoveUnitOnMap() {
  SaveAsTaken();
  if (_collider) _collider->SetEnabled(false);
  // It is no longer for sale.
  if (const auto label = Owner().GetInChildren<RequireShower>()) label->Owner().SetActive(false);
  Flourish();
}

void CampaignMine::ActiveActity() {
  RemoveUnitOnMap();
  GameData::UserData().BOUserMining.MiningExtend(consumable, valuePerMin);
}
