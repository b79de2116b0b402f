#pragma once

#include "data/cards/card_data.h"
#include "data/levels/chapter_mode.h"

// From a card's base stats to those of a fighter.
namespace UnitStatsHelper {

// A player's unit grows with its card's level and stars, a hero with the altar.
UnitStat UserUnitApplyBonusStat(const UnitCardData& unitCardData);
// An enemy of a wave, and a boss. GameModeApplyStat comes after either.
UnitStat MonsterUnitApplyBonusStat(const UnitCardData& unitCardData, int percentBonusStats);
UnitStat MonsterUnitApplyBonusStat(const UnitCardData& unitCardData, int percentBonusHp, int percentBonusAtk);
// Normal raises hit points, Hard also attack, and Hell also the pace, which it rounds to whole numbers.
UnitStat GameModeApplyStat(UnitStat unitStat, ChapterMode mode);

int UnitCalculateAtk(int baseAtk, int unitLevel, int starLevel);
int UnitCalculateHp(int baseHp, int unitLevel, int starLevel);
// These do not grow.
inline float UnitCalculateRange(float value, int /*unitLevel*/, int /*starLevel*/) { return value; }
inline float UnitCalculateMoveSpeed(float value, int /*unitLevel*/, int /*starLevel*/) { return value; }
inline float UnitCalculateAtkRate(float value, int /*unitLevel*/, int /*starLevel*/) { return value; }
inline int GetUnitGroupNumber(int64_t /*cardUnitId*/) { return 1; }

// 1 for a card that is not owned.
int GetUnitLevel(int64_t cardStaticId);
int GetUnitStar(int64_t cardStaticId);

// The base value with the altar's bonus.
int HeroCalculateAtk(int atkBase, bool isNextlevel = false);
int HeroCalculateHp(int hpBase, bool isNextlevel = false);
float HeroCalculateRegenMana(float baseRegenMana, bool isNextlevel = false);
int HeroCalculateSkillDamage(int baseSkillDamage);
float HeroCalculateSkillCd(float skillCd);

}  // namespace UnitStatsHelper
