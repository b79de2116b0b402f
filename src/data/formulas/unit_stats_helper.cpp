/*
 * Works out a fighter's stats on a copy of its card's base stats, so the shared table is never
 * changed. A player's hero takes its bonuses from the altar, and another player unit from its
 * card's ranks and the training level, both read from the saved records. Enemies get percentages
 * instead, and the chapter mode is a separate step. Fielding a player unit also uses up the aid
 * box flag in DynamicValue.
 */
#include "data/formulas/unit_stats_helper.h"

#include <utility>

#include "data/config/dynamic_value.h"
#include "data/formulas/capped.h"
#include "data/game_data.h"

namespace UnitStatsHelper {
namespace {

constexpr float kModeFactor = 1.33f;

// The percentage is an addition: 200 with 50 percent gives 300, and 0 percent leaves the value as
// it is.
int WithPercent(int value, int percent) {
  return FloorToInt((static_cast<float>(percent) / 100 + 1) * static_cast<float>(value));
}

// The altar's bonus on a base value; none while the records are still loading.
template <class Bonus, class Value>
Bonus FromAltar(Bonus (BOHeroAltar::*bonus)(Value) const, Value base) {
  // Takes the altar's method as a member pointer, so one loading check serves each bonus. The 0
  // returned on failure leaves the caller's base value unchanged, because callers add the result.
  const UserData& records = GameData::UserData();
  if (records.IsInit()) return (records.BOHeroAltar.*bonus)(base);
  Log::Error("User Data / Altar data Null");
  return 0;
}

// Rank 1 is neutral for a card not owned: the unit formula multiplies by level - 1 and star - 1,
// so it adds nothing.
int RankOf(int64_t cardStaticId, int UserCard::*rank) {
  const UserCard* card = GameData::UserData().BOMilitaryCollection.GetUserCard(cardStaticId);
  return card ? card->*rank : 1;
}

// The level and the stars at which a card is fielded.
std::pair<int, int> FieldedRanks(int64_t cardStaticId) {
  // Reading the flag also clears it, so the boost serves one unit. Call this once per fielded unit
  // and share the pair; a second call would return the card's own ranks.
  if (!std::exchange(DynamicValue::Get().IsAidBoxActive, false)) {
    return {GetUnitLevel(cardStaticId), GetUnitStar(cardStaticId)};
  }
  // Player level 23 fields the unit at level 46 with 4 stars, even if its card is not owned.
  const int playerLevel = GameData::UserData().BOProfile.GetCurrentLevel();
  return {2 * playerLevel, playerLevel / 5};
}

}  // namespace

UnitStat UserUnitApplyBonusStat(const UnitCardData& unitCardData) {
  UnitStat stat = unitCardData.UnitStat;
  // Heroes never reach FieldedRanks, so fielding one leaves a waiting aid box for the next
  // ordinary unit.
  if (dynamic_cast<const HeroCardData*>(&unitCardData)) {
    stat.HpMax = HeroCalculateHp(stat.HpMax);
    stat.Attack = HeroCalculateAtk(stat.Attack);
    stat.SkillBonus = HeroCalculateSkillDamage(stat.SkillBonus);
  } else {
    const auto [level, star] = FieldedRanks(unitCardData.id);
    stat.HpMax = UnitCalculateHp(stat.HpMax, level, star);
    stat.Attack = UnitCalculateAtk(stat.Attack, level, star);
    // Only heroes carry a skill bonus; what the card's table entry says is dropped.
    stat.SkillBonus = 0;
  }
  return stat;
}

UnitStat MonsterUnitApplyBonusStat(const UnitCardData& unitCardData, int percentBonusStats) {
  return MonsterUnitApplyBonusStat(unitCardData, percentBonusStats, percentBonusStats);
}

UnitStat MonsterUnitApplyBonusStat(const UnitCardData& unitCardData, int percentBonusHp, int percentBonusAtk) {
  UnitStat stat = unitCardData.UnitStat;
  stat.HpMax = WithPercent(stat.HpMax, percentBonusHp);
  stat.Attack = WithPercent(stat.Attack, percentBonusAtk);
  return stat;
}

UnitStat GameModeApplyStat(UnitStat unitStat, ChapterMode mode) {
  // The comparisons rely on the order of ChapterMode, so that each harder mode keeps the changes
  // of those below it. 100 hit points become 133 from Normal upwards.
  if (mode >= ChapterMode::Normal) unitStat.HpMax = RoundToInt(static_cast<float>(unitStat.HpMax) * kModeFactor);
  if (mode >= ChapterMode::Hard) unitStat.Attack = RoundToInt(static_cast<float>(unitStat.Attack) * kModeFactor);
  if (mode == ChapterMode::Hell) {
    // In Hell a move speed of 3 becomes 3.99 and rounds to 4, while a cooldown of 3 is divided to
    // about 2.26 and rounds to 2.
    unitStat.MoveSpeed = std::nearbyint(unitStat.MoveSpeed * kModeFactor);
    unitStat.AttackCD = std::nearbyint(unitStat.AttackCD / kModeFactor);
  }
  return unitStat;
}

int UnitCalculateAtk(int baseAtk, int unitLevel, int starLevel) {
  // Training has one level for all unit cards, unlike the level and stars, which belong to the
  // card.
  const int training = GameData::UserData().BOMilitaryTrainingStadium.MilitaryBonusLevel();
  return FactoryUnitBonusStat::Execute(baseAtk, unitLevel, training, starLevel);
}

int UnitCalculateHp(int baseHp, int unitLevel, int starLevel) { return UnitCalculateAtk(baseHp, unitLevel, starLevel); }

int GetUnitLevel(int64_t cardStaticId) { return RankOf(cardStaticId, &UserCard::level); }
int GetUnitStar(int64_t cardStaticId) { return RankOf(cardStaticId, &UserCard::star); }

int HeroCalculateAtk(int atkBase, bool isNextlevel) {
  const auto bonus = isNextlevel ? &BOHeroAltar::HeroBonusAttackNext : &BOHeroAltar::HeroBonusAttack;
  // The sum stops at the largest int instead of overflowing, as a saved altar level may produce a
  // huge bonus.
  return CappedSum(atkBase, FromAltar(bonus, atkBase));
}

int HeroCalculateHp(int hpBase, bool isNextlevel) {
  return CappedSum(hpBase, FromAltar(isNextlevel ? &BOHeroAltar::BonusHpNext : &BOHeroAltar::BonusHp, hpBase));
}

float HeroCalculateRegenMana(float baseRegenMana, bool isNextlevel) {
  const auto bonus = isNextlevel ? &BOHeroAltar::BonusRegenManaNext : &BOHeroAltar::BonusRegenMana;
  return baseRegenMana + FromAltar(bonus, baseRegenMana);
}

int HeroCalculateSkillDamage(int baseSkillDamage) {
  return CappedSum(baseSkillDamage, FromAltar(&BOHeroAltar::HeroBonusSkillDamage, baseSkillDamage));
}

float HeroCalculateSkillCd(float skillCd) {
  // The bonus is added, so the altar must return a negative number to shorten the cooldown.
  return skillCd + static_cast<float>(FromAltar(&BOHeroAltar::HeroBonusSkillCd, skillCd));
}

}  // namespace UnitStatsHelper
