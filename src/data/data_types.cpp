/*
 * Tells the content system which data types exist, how to reach the run's DynamicValue by name,
 * and which rules to check the tables with.
 */
#include "data/data_types.h"

#include "data/cards/box_gacha_data.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_config.h"
#include "data/save/game_saver.h"
#include "data/tables/static_data.h"
#include "data/tables/table_rules.h"

void AddDataTypes(Types& types) {
  types.Add<GameConfig, GameSaver>();
  types.Add<CardData, UnitCardData, HeroCardData, SpecialCardData, HeroSkillData, HeroSkillActiveData, BoxGachaData>();
  types.Add<LegionData, RarityData, TypeAttackData, TypeDefenseData, ConsumableData>();
  types.Add<ChapterData, LevelData, LegendTowerFloorData>();
  // Calls Get each time it is asked, so the fields come from the current run's object.
  types.globals["DynamicValue"] = [] { return FieldList::Of(DynamicValue::Get()); };
  // Appends, so rules registered earlier stay in force.
  types.rules.insert(types.rules.end(), {&CheckTableKeys, &CheckNamedKinds});
}
