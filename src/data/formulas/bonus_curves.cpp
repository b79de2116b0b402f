/*
 * Turns levels and stars into stat bonuses: the altar functions return only the addition, while
 * the unit function returns the whole grown stat.
 */
#include "data/formulas/bonus_curves.h"

#include "data/formulas/capped.h"

namespace {

// Every level above the first adds a share of the base, and the share grows at every tenth level.
float AltarBonus(float base, int level, float share, float growth) {
  // The larger share applies to all levels gained, not just those past the ten. Base 100 with
  // share 0.1 and growth 0.025 gives 80 at level 9, but 0.125 * 100 * 9 = 112.5 at level 10.
  const int decades = level / 10;
  return (share + static_cast<float>(decades) * growth) * base * static_cast<float>(level - 1);
}

}  // namespace

int FactoryHeroAltarUpgradeBonusStat::Execute(int baseStat, int level) {
  return FloorToInt(AltarBonus(static_cast<float>(baseStat), level, 0.1f, 0.025f));
}

float FactoryHeroAltarUpgradeBonusStat::RegenMana(float baseStat, int level) {
  return AltarBonus(baseStat, level, 0.02f, 0.0075f);
}

int FactoryUnitBonusStat::Execute(int originStat, int unitLevel, int militaryBonusLevel, int unitStar) {
  // Stars come first, and training and levels both build on the starred value without compounding
  // each other. 100 at 3 stars is 140; training level 2 adds 14 and unit level 5 adds 84, which
  // makes 238.
  const int starred = originStat + (unitStar - 1) * FloorToInt(static_cast<float>(originStat) * 0.2f);
  const int training = FloorToInt(static_cast<float>(CappedProduct(starred, militaryBonusLevel - 1)) * 0.1f);
  const int levels = FloorToInt(static_cast<float>(starred) * 0.15f * static_cast<float>(unitLevel - 1));
  return CappedSum(CappedSum(starred, training), levels);
}
