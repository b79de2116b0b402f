/*
 * Draws the shop's offers and keeps them in the save with the day they were made. GetShopItems
 * restocks when the stored day differs from the current one, and Stock then replaces the day and
 * all offers together, which also clears the sold marks. The chapter decides rarity odds and
 * quantities, and prices are worked out in gems before some are turned into gold. Buy only marks
 * an offer and advances the tutorial.
 */
#include "data/records/black_market.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/save/timestamps.h"
#include "engine/core/random.h"
#include "framework/tutorial/tutorial_controller.h"

using enum ConsumableType;
using enum UnitCardId;

namespace {

// The Assassin is listed twice to come twice as often.
constexpr std::array kNormalCards{Soldier_Archer, Soldier_Assassin, Soldier_Assassin, Soldier_LongSwordman,
                                  Soldier_Tanker, Soldier_Shotgun,  Soldier_Spearman};
constexpr std::array kRareCards{Soldier_R_StormMaker,   Soldier_R_Viking,   Soldier_R_Bunny, Soldier_R_Cyclop,
                                Soldier_R_Wraith_Queen, Soldier_R_Banshee2, Soldier_R_Meow,  Solider_R_Spearman};
constexpr std::array kSuperRareCards{Soldier_SR_Chopper, Soldier_SR_Frost_Knight, Soldier_SR_Frost_Shaman};

// A material that can be offered, with the size of its pack and its worth in gems.
struct Material {
  ConsumableType type;
  // A pack grows by this much with each chapter, up to `most`.
  int step;
  // Caps the pack: WOODS at chapter 4 would be 40, but stays at 30.
  int most;
  // May be a fraction, as for MEDAL: a pack of 2000 at 0.01 is worth 20 gems.
  float gemsEach;
};
constexpr std::array kMaterials{Material{WOODS, 10, 30, 2}, Material{STONE, 5, 15, 5},
                                Material{MEDAL, 2000, 10000, 0.01f}};

// By Rarity.
constexpr std::array kGemsForACard{20, 80, 540, 5120};
// The offers stop growing here.
constexpr int kLastGrowingChapter = 5;
// Slots 0 and 1 sell cards for gems, 2 and 3 sell cards for gold, and the slots from 4 on sell
// materials.
constexpr int kGemCardSlots = 2;
constexpr int kCardSlots = 4;

// Each entry has the same chance, so repeating one raises its odds. The list must not be empty,
// and the index relies on Range leaving out its upper bound.
auto Pick(const auto& list) { return list[Random::Range(0, static_cast<int>(list.size()))]; }

UnitCardId DrawCard(int chapter) {
  // One roll decides among three bands. Chapter 1 gives 2 percent super rare, 10 rare and 88
  // normal; chapter 5 gives 5, 50 and 45.
  const int superRarePercent = std::max(chapter, 2);
  const int rarePercent = chapter * 10;
  const int roll = Random::Range(0, 100);
  if (roll < superRarePercent) return Pick(kSuperRareCards);
  return roll < superRarePercent + rarePercent ? Pick(kRareCards) : Pick(kNormalCards);
}

int DrawCopies(Rarity rarity, int chapter) {
  if (rarity == Rarity::SSR) return 1;
  // Normal cards come in 1 to 3 copies at chapter 1 and always 5 at chapter 5. The rarities below
  // come in 1 or 2 at chapter 1 and always 2 from chapter 2.
  if (rarity == Rarity::NORMAL) return std::min(Random::Range(0, 3) + chapter, 5);
  return std::min(Random::Range(0, 2) + chapter, 2);
}

MarketItemData CardOffer(int slot, int chapter) {
  const UnitCardId kind = DrawCard(chapter);
  const UnitCardData* card = GameData::StaticData().CardData.GetData(kind);
  const Rarity rarity = card ? card->rarity : Rarity::NORMAL;
  const CardBoxData goods(kind, DrawCopies(rarity, chapter));
  // Two copies of an 80-gem card cost 160 gems, or 160 * 50 = 8000 gold in a gold slot. The lookup
  // throws if a rarity has no price in the list.
  const int gems = kGemsForACard.at(static_cast<size_t>(rarity)) * goods.quantity;
  if (slot < kGemCardSlots) return {slot, {GEM, gems}, goods};
  return {slot, {GOLD, gems * BOUserBlackMarket::INT_GEM_GOLD_SCALE}, goods};
}

MarketItemData MaterialOffer(int slot, int chapter) {
  const Material material = Pick(kMaterials);
  const ConsumableBoxData goods(material.type, std::min(material.step * chapter, material.most));
  // At chapter 3 a pack of 30 WOODS is worth 60 gems; an even draw then asks either that or 60 *
  // 60 = 3600 gold.
  const int gems = RoundToInt(static_cast<float>(goods.quantity) * material.gemsEach);
  if (Random::Range(0, 2) == 0) return {slot, {GEM, gems}, goods};
  return {slot, {GOLD, gems * BOUserBlackMarket::INT_GEM_GOLD_SCALE_CONSUMABLE}, goods};
}

}  // namespace

UserBlackMarket::Items BOUserBlackMarket::FillShopDemo(bool isFirst) {
  // The first stock takes chapter 1 without reading the campaign progress, as it is also made
  // while this record is first loading.
  const int reached = isFirst ? 1 : GameData::UserData().BOCampaignProgress.CurrChapterEasy();
  const int chapter = std::clamp(reached, 1, kLastGrowingChapter);
  UserBlackMarket::Items items;
  int slot = 0;
  // The tutorial's offer is fixed, one Spearman for 100 medals. It takes slot 0, so the loop below
  // starts at slot 1 and the total stays the same.
  if (isFirst) items[slot++] = {0, {MEDAL, 100}, CardBoxData(Soldier_Spearman, 1)};
  for (; slot < kCardSlots; ++slot) items[slot] = CardOffer(slot, chapter);
  for (; slot < INT_NUMBER_ITEM; ++slot) items[slot] = MaterialOffer(slot, chapter);
  return items;
}

void BOUserBlackMarket::Stock(bool isFirst) { Set(_userData, {CurrentDate(), FillShopDemo(isFirst)}); }

const UserBlackMarket::Items& BOUserBlackMarket::GetShopItems() {
  // The check must come before the return, or the screen would show the offers of an earlier day.
  // The reference is to the saved offers themselves, not a copy.
  if (!ItemsValidDate()) ResetShop();
  return _userData.items;
}

bool BOUserBlackMarket::Buy(int slotIndex) {
  // This test also guards the index: it throws for a slot out of range, before the unchecked
  // access below. Offers are not renewed here, so the slot refers to those last stocked.
  if (GetSoldoutState(slotIndex)) return false;
  Set(_userData.items[slotIndex].isSold, true);
  TutorialController::Instance().Next();
  return true;
}

bool BOUserBlackMarket::IsCompletedTutorialShop() {
  return TutorialController::Instance().IsCompleted(TutorialType::BUY_SHOP_ITEM);
}

int BOUserBlackMarket::CurrentDate() { return Timestamps::DayOfMonth(); }
