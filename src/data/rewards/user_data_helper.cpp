/*
 * Hands reward boxes one by one to the player's records, currencies before cards. Boxes are not
 * merged, so two of the same kind are both added and logged.
 */
#include "data/rewards/user_data_helper.h"

#include "data/game_data.h"

namespace UserDataHelper {

void AddMultiReward(std::span<const ConsumableBoxData> boxCurrencies, std::span<const CardBoxData> boxCards) {
  AddMultiReward(boxCurrencies);
  AddMultiReward(boxCards);
}

void AddMultiReward(std::span<const ConsumableBoxData> boxCurrencies) {
  for (const ConsumableBoxData& box : boxCurrencies) {
    GameData::UserData().BOConsumable.Add(box);
    Log::Info("{} x{}", ToString(box.consumable), box.quantity);
  }
}

void AddMultiReward(std::span<const CardBoxData> boxCards) {
  for (const CardBoxData& box : boxCards) {
    const UnitCardData* card = GameData::StaticData().CardData.GetData(box.cardId);
    if (!card) {
      Log::Error("A reward is skipped: {} has no card", ToString(box.cardId));
      // Only this box is passed over; the ones after it are still granted.
      continue;
    }
    // The collection is given the id from the card table, not the box's enum value, hence the
    // lookup above.
    GameData::UserData().BOMilitaryCollection.CollectCard(card->id, box.quantity);
    Log::Info("{} x{}", ToString(box.cardId), box.quantity);
  }
}

}  // namespace UserDataHelper
