#pragma once

// What the levels of the hero's altar add to a base value.
struct FactoryHeroAltarUpgradeBonusStat {
  static int Execute(int baseStat, int level);
  static float RegenMana(float baseStat, int level);
  // Each level above the first takes a second off, whatever the cooldown.
  static int CD_Execute(float /*baseStat*/, int level) { return 1 - level; }
};

// A unit card's stat, grown by its level, the training level and its stars.
struct FactoryUnitBonusStat {
  static int Execute(int originStat, int unitLevel, int militaryBonusLevel, int unitStar);
};
