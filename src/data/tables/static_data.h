/*
 * Gives the game its tables of cards, levels, rewards and traits. Apart from the cards, each table
 * is a BaseStaticDataWithDict that differs in its asset type and in the field that serves as key,
 * which is `id` unless the alias names another. Cards have a class of their own, because units,
 * heroes and special cards share one index by id, while units and heroes are also found by kind.
 * Constructing StaticData fills them all, and lookups then read the maps.
 */
#pragma once

#include "data/cards/card_data.h"
#include "data/cards/card_traits.h"
#include "data/levels/chapter_data.h"
#include "data/levels/level_data.h"
#include "data/rewards/consumable_data.h"
#include "data/tables/keyed_table.h"

using StaticAgainstDefense = BaseStaticDataWithDict<TypeDefenseData, ResistType, &TypeDefenseData::type>;
using StaticAgainstAttack = BaseStaticDataWithDict<TypeAttackData, AttackEffect, &TypeAttackData::type>;
using StaticLegionData = BaseStaticDataWithDict<LegionData, UnitType, &LegionData::type>;
using StaticChapterData = BaseStaticDataWithDict<ChapterData>;
using StaticRarityData = BaseStaticDataWithDict<RarityData, Rarity, &RarityData::rarity>;
using StaticCampaignData = BaseStaticDataWithDict<LevelData>;
using StaticConsumableData = BaseStaticDataWithDict<ConsumableData, ConsumableType, &ConsumableData::type>;
using StaticLegendTowerData = BaseStaticDataWithDict<LegendTowerFloorData>;
using StaticUnitCardData = BaseStaticDataWithDict<UnitCardData, UnitCardId, &UnitCardData::UnitCardId>;
using StaticHeroCardData = BaseStaticDataWithDict<HeroCardData, UnitCardId, &HeroCardData::UnitCardId>;
using StaticSpecialCardData = BaseStaticDataWithDict<SpecialCardData, SpecialCardId, &SpecialCardData::SpecialCardId>;

// Every card by its id, and the unit and hero cards by their kind too. A lookup gives null when there is none.
class StaticCardData {
 public:
  // Clears both maps first, so a second run does not report each card as a duplicate of itself.
  void Load();

  const CardData* GetData(int64_t id) const { return FindInIndex(allCards, id); }
  const UnitCardData* GetData(UnitCardId kind) const { return FindInIndex(unitCards, kind); }
  // The cast gives null for a card that is no unit, and passes on the null of an unknown id.
  const UnitCardData* GetUnit(int64_t id) const { return dynamic_cast<const UnitCardData*>(GetData(id)); }
  // Null too when the kind belongs to a plain unit.
  const HeroCardData* GetHero(UnitCardId kind) const { return dynamic_cast<const HeroCardData*>(GetData(kind)); }
  // Heroes included.
  std::vector<const UnitCardData*> GetUnitCards() const;

 private:
  // Plain pointers to what Assets loaded; the maps own no card.
  std::map<int64_t, const CardData*> allCards;
  std::map<UnitCardId, const UnitCardData*> unitCards;
};

// The designer's tables. Making one loads them all.
struct StaticData {
  StaticData();

  StaticAgainstDefense AgainstDefenseData;
  StaticAgainstAttack AgainstAttackData;
  StaticLegionData LegionData;
  StaticChapterData ChapterData;
  StaticRarityData RarityData;
  // The campaign's levels.
  StaticCampaignData CampaignData;
  StaticCardData CardData;
  StaticConsumableData ConsumableData;
  StaticLegendTowerData LegendTowerData;
};
