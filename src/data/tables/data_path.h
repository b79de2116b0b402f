/*
 * Holds the asset folders from which StaticData fills its tables and which the table checks read
 * again, and the paths of two templates.
 */
#pragma once

// The folders of the tables, and two templates that are loaded by path.
namespace DataPath {

// GameUtil::PATH_UNITS_CARD_DATA spells this folder out again, so the two must change together.
inline constexpr const char* UNIT_CARD = "Data/ScripableObject/UnitCard";
inline constexpr const char* HERO_CARD = "Data/ScripableObject/HeroCard";
inline constexpr const char* SPECIAL_CARD = "Data/ScripableObject/SpecialCard";
inline constexpr const char* STAGE_LEVEL = "Data/ScripableObject/Campaign/Stage";
inline constexpr const char* CHAPTER_LEVEL = "Data/ScripableObject/Campaign/Chapter";
inline constexpr const char* LEGION_DATA = "Data/ScripableObject/Legion";
inline constexpr const char* ATTACK_DATA = "Data/ScripableObject/AgainstAttack";
inline constexpr const char* DEFENSE_DATA = "Data/ScripableObject/AgainstDefense";
inline constexpr const char* RARITY_DATA = "Data/ScripableObject/Rarity";
// StaticData fills its ConsumableData table from here.
inline constexpr const char* CURRENCY_DATA = "Data/ScripableObject/Consumable";
inline constexpr const char* LEGEND_TOWER_DATA = "Data/ScripableObject/LegendTower";

inline constexpr const char* HUB_HP = "Prefabs/Util/HubHP";
inline constexpr const char* FLOATING_DAMAGE = "Prefabs/Util/FloatingDamage";

}  // namespace DataPath
