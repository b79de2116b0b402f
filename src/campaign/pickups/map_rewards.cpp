/*
 * Builds, grants and shows lists of map rewards. A list mixes cards and currencies, and std::visit
 * picks the GrantBox overload for each entry, so a new kind of box needs an overload here.
 * Granting and showing are separate calls, and Show hands out nothing by itself.
 */
#include "campaign/pickups/map_rewards.h"

#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "lobby/rewards/game_reward_panel.h"

namespace {

// A quantity of 5 with a multiplier of 2 adds 10.
void GrantBox(const ConsumableBoxData& box, int multiplier) {
  GameData::UserData().BOConsumable.Add(box.consumable, box.quantity * multiplier);
}

void GrantBox(const CardBoxData& box, int multiplier) {
  const UnitCardData* card = GameData::StaticData().CardData.GetData(box.cardId);
  // An unknown card is logged and skipped, and the rest of the list is still granted.
  if (!card) return Log::Error("There is no card {}", ToString(box.cardId));
  UserData& records = GameData::UserData();
  records.BOMilitaryCollection.CollectCard(card->id, box.quantity * multiplier);
  if (records.BOCampaignTeam.AddToTeam(card->id)) Log::Info("Add {} to team", card->cardName);
}

}  // namespace

std::vector<AnyBox> MapRewards::CardsThenCurrencies(std::span<const CardBoxData> cards,
                                                    std::span<const ConsumableBoxData> currencies) {
  std::vector<AnyBox> boxes(cards.begin(), cards.end());
  boxes.insert(boxes.end(), currencies.begin(), currencies.end());
  return boxes;
}

void MapRewards::Grant(const std::vector<AnyBox>& boxes, int multiplier) {
  for (const AnyBox& any : boxes) std::visit([&](const auto& box) { GrantBox(box, multiplier); }, any);
  // One save is requested for the whole list, after its last box.
  GameSaver::SaveAtEndOfFrame();
}

void MapRewards::Show(const std::vector<AnyBox>& boxes) { GameRewardPanel::Instance().OpenMultiRewardItem(boxes); }
