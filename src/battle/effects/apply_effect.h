#pragma once

#include "battle/units/unit_views.h"

// Whoever a hit comes from: an attack or a skill.
class IUnitCreateFx {
 public:
  virtual bool IsTeamA() const = 0;
  virtual Vec3 Position() const = 0;
  virtual ActionData CreateActionData() const = 0;
  virtual int GetKnockBackForce() const = 0;

 protected:
  ~IUnitCreateFx() = default;
};

// The factor that an effect puts on the damage: above 1 for the three that only hurt more.
float DamageBonusOf(AttackEffect effect);

// What a hit can do to its victim. The dead suffer no status.
class IApplyEffect {
 public:
  virtual void DealDamageWithBonus(Unit& enemy, float bonusDamage);
  virtual void KnowBackEnemy(Unit& enemy);
  virtual void StunEnemy(Unit& enemy);
  virtual void FreezeEnemy(Unit& enemy);
  virtual void SlowEnemy(Unit& enemy);
  virtual void Weaken(Unit& enemy);

 protected:
  ~IApplyEffect() = default;

  virtual const IUnitCreateFx& Creator() const = 0;
  // False for an effect that is no status.
  bool ApplyStatus(AttackEffect effect, Unit& enemy);
};
