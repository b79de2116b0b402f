/*
 * Loads the tables from their folders. The StaticData constructor fills each keyed table with
 * LoadData and leaves the cards to StaticCardData::Load, since these come from three folders and
 * need two indexes.
 */
#include "data/tables/static_data.h"

#include "data/tables/data_path.h"

void StaticCardData::Load() {
  std::vector<const UnitCardData*> fighters = Assets::LoadAll<UnitCardData>(DataPath::UNIT_CARD);
  // Heroes go in after the units, so on a shared id or kind the hero replaces the unit.
  for (const HeroCardData* hero : Assets::LoadAll<HeroCardData>(DataPath::HERO_CARD)) fighters.push_back(hero);

  allCards.clear();
  unitCards.clear();
  for (const UnitCardData* card : fighters) {
    AddToIndex(allCards, card->id, *card);
    AddToIndex(unitCards, card->UnitCardId, *card);
  }
  // Special cards are filed by id alone, so a lookup by UnitCardId does not reach them.
  for (const CardData* card : Assets::LoadAll<CardData>(DataPath::SPECIAL_CARD)) AddToIndex(allCards, card->id, *card);
}

std::vector<const UnitCardData*> StaticCardData::GetUnitCards() const {
  std::vector<const UnitCardData*> cards;
  // Read from the index, so a card replaced by another of its kind is left out, and the order is
  // that of UnitCardId.
  for (const auto& [kind, card] : unitCards) cards.push_back(card);
  return cards;
}

StaticData::StaticData() {
  AgainstDefenseData.LoadData(DataPath::DEFENSE_DATA);
  AgainstAttackData.LoadData(DataPath::ATTACK_DATA);
  LegionData.LoadData(DataPath::LEGION_DATA);
  ChapterData.LoadData(DataPath::CHAPTER_LEVEL);
  RarityData.LoadData(DataPath::RARITY_DATA);
  CampaignData.LoadData(DataPath::STAGE_LEVEL);
  CardData.Load();
  ConsumableData.LoadData(DataPath::CURRENCY_DATA);
  LegendTowerData.LoadData(DataPath::LEGEND_TOWER_DATA);
}
