#pragma once

#include "battle/units/unit.h"

namespace InGame::Campaign {

// A unit that holds its ground whatever hits it.
class UnitHero : public Unit {
 public:
  // The factor on its skill's damage.
  float ScaleSkillBonus() const { return static_cast<float>(_unitStat.SkillBonus) / 100 + 1; }
  // Readies it from its own card, for a scene without a spawner.
  void Setup(bool teamA);

 protected:
  bool CheckRequireFallback() const override { return false; }
  bool CheckRequireKnockback(int /*force*/) const override { return false; }

 private:
  void OnStart() override;

  // With `isTest` it sets itself up, on the side that `isTeamA` names.
  bool isTest = false;
  bool isTeamA = false;

  FIELDS(UnitHero, isTest, isTeamA)
};

}  // namespace InGame::Campaign

using InGame::Campaign::UnitHero;
