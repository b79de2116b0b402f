#pragma once

#include <vector>

#include "data/formulas/bonus_curves.h"
#include "data/rewards/boxes.h"
#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"

struct UserHeroAltar {
  int levelHp = 1;
  int levelAttack = 1;
  int levelCdSkill = 1;
  int levelSkillDamage = 1;
  int levelRegenMana = 1;
  UnitCardId selectedHeroId = UnitCardId::Hero_Range_Basic;
};

// The player's hero, and the levels of its five stats.
//
// A level-up does not pay for itself: test with IsMaxLevel, get the cost with GetRequireResources, pay with
// GameUtil::CheckAndRemoveRequireResource, then call Levelup*.
class BOHeroAltar : public BaseBOUserDataSave<UserHeroAltar> {
  using Curve = FactoryHeroAltarUpgradeBonusStat;

 public:
  BOHeroAltar() : BaseBOUserDataSave(PrefsKey::USER_ALTAR_KEY) {}

  // The starting hero stands in for a saved one that the card table lacks.
  UnitCardId SelectedHeroId() const;
  void SelectHero(UnitCardId id) { Set(_userData.selectedHeroId, id); }

  int LevelHp() const { return _userData.levelHp; }
  int LevelAttack() const { return _userData.levelAttack; }
  int LevelSkillCd() const { return _userData.levelCdSkill; }
  int LevelSkillDamage() const { return _userData.levelSkillDamage; }
  int LevelRegenMana() const { return _userData.levelRegenMana; }

  // What each stat's level, and the level after it, adds to a base value.
  int BonusHp(int base) const { return Curve::Execute(base, LevelHp()); }
  int BonusHpNext(int base) const { return Curve::Execute(base, LevelHp() + 1); }
  int HeroBonusAttack(int base) const { return Curve::Execute(base, LevelAttack()); }
  int HeroBonusAttackNext(int base) const { return Curve::Execute(base, LevelAttack() + 1); }
  int HeroBonusSkillDamage(int base) const { return Curve::Execute(base, LevelSkillDamage()); }
  int HeroBonusSkillDamageNext(int base) const { return Curve::Execute(base, LevelSkillDamage() + 1); }
  int HeroBonusSkillCd(float skillCd) const { return Curve::CD_Execute(skillCd, LevelSkillCd()); }
  int HeroBonusSkillCdNext(float skillCd) const { return Curve::CD_Execute(skillCd, LevelSkillCd() + 1); }
  float BonusRegenMana(float base) const { return Curve::RegenMana(base, LevelRegenMana()); }
  float BonusRegenManaNext(float base) const { return Curve::RegenMana(base, LevelRegenMana() + 1); }

  static bool IsMaxLevel(int curLevel);
  // The cost of raising a stat from that level: medals, and at every tenth level stone as well.
  static std::vector<ConsumableBoxData> GetRequireResources(int level);

  // Each answers false at the highest level. Only the first three post USER_HERO_UPGRADE.
  bool LevelupHp() { return RaiseAndPost(_userData.levelHp); }
  bool LevelupAttack() { return RaiseAndPost(_userData.levelAttack); }
  bool LevelupSkillCd() { return RaiseAndPost(_userData.levelCdSkill); }
  bool LevelupRegenMana() { return Raise(_userData.levelRegenMana); }
  bool LevelupSkillAttack() { return Raise(_userData.levelSkillDamage); }

 private:
  bool Raise(int& level);
  bool RaiseAndPost(int& level);
};
