/*
 * Puts the icon and count of a box into widgets that the caller owns, with the pictures taken from
 * the static tables. ShowAmount and ShowTimes differ only in the "x" before the count.
 */
#include "lobby/rewards/box_looks.h"

#include "data/game_data.h"
#include "framework/util/extentions.h"

namespace BoxLooks {

std::string Times(int quantity) { return STR_X + Extentions::ToShortString(quantity); }

const Sprite* IconOf(const ConsumableBoxData& box) {
  return GameData::StaticData().ConsumableData.At(box.consumable).sprIcon;
}

void ShowAmount(const ConsumableBoxData& box, Image& icon, Text& count) {
  icon.SetSprite(IconOf(box));
  count.SetText(Extentions::ToShortString(box.quantity));
}

void ShowTimes(const ConsumableBoxData& box, Image& icon, Text& count) {
  icon.SetSprite(IconOf(box));
  count.SetText(Times(box.quantity));
}

const UnitCardData* ShowCard(const CardBoxData& box, Image& icon, Image& frame) {
  const StaticData& tables = GameData::StaticData();
  const UnitCardData* card = tables.CardData.GetData(box.cardId);
  // Both images keep what they showed before, so the caller has to look at the result and hide or
  // fill them itself.
  if (!card) return nullptr;
  icon.SetSprite(card->icon);
  frame.SetSprite(tables.RarityData.At(card->rarity).cardBg);
  return card;
}

}  // namespace BoxLooks
