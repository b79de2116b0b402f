#pragma once

#include <optional>

#include "battle/effects/apply_effect.h"
#include "battle/effects/particle_play.h"
#include "battle/units/unit_manager.h"

// An effect that, a moment after it is played, hurts its creator's opponents in an area. Plays may overlap.
class AoeParticle : public ParticlePlay, public IApplyEffect {
 public:
  void Init(Ref<IUnitCreateFx> creator);

  using ParticlePlay::Play;
  // Victims of the legion `targetType` get `atkEffect` in place of the area's damage.
  virtual void Play(Vec3 posAoe, AttackEffect atkEffect, UnitType targetType);
  // Nobody, without a shape.
  virtual UnitList GetEnemyEffected(Vec3 /*position*/) const { return {}; }

  // For a creator about to die: an effect with a blow still to come leaves its unit, and ends by itself.
  void OutliveCreator();

 protected:
  const IUnitCreateFx& Creator() const final;
  bool HasCreator() const { return deadCreator || unitCreateFx; }
  virtual void ChooseApplyEffect(AttackEffect attackEffect, Unit& enemy, const ActionData& actionData);

  Ref<IUnitFinder> unitFinder;
  int limitAoeTarget = 5;

 private:
  // A creator as it was when it died.
  class Remains final : public IUnitCreateFx {
   public:
    explicit Remains(const IUnitCreateFx& creator);

    bool IsTeamA() const override { return isTeamA; }
    Vec3 Position() const override { return position; }
    ActionData CreateActionData() const override { return hit; }
    int GetKnockBackForce() const override { return force; }

   private:
    bool isTeamA;
    Vec3 position;
    ActionData hit;
    int force;
  };

  float DelaySeconds() const { return static_cast<float>(delayTimeDealDamage) / 1000; }
  Routine Strike(Vec3 posAoe, AttackEffect atkEffect, UnitType targetType);

  // Milliseconds of real time.
  int delayTimeDealDamage = 0;
  // The share of the creator's attack that each victim takes.
  float scaleDamage = 1;

  Ref<IUnitCreateFx> unitCreateFx;
  std::optional<Remains> deadCreator;
  int strikesToCome = 0;

  FIELDS(AoeParticle, delayTimeDealDamage, limitAoeTarget, scaleDamage)
};

class AoeCircleParticle : public AoeParticle {
 public:
  UnitList GetEnemyEffected(Vec3 position) const override;

 private:
  float areaRadius = 1;

  FIELDS(AoeCircleParticle, areaRadius)
};

// A lane that runs from the point towards the opponents' side. Draw it for the enemy, running down the field.
class AoeSquareParticle : public AoeParticle {
 public:
  using AoeParticle::Play;
  void Play(Vec3 posAoe, AttackEffect atkEffect, UnitType targetType) override;
  UnitList GetEnemyEffected(Vec3 position) const override;

 protected:
  void OnCreate() override { localScale = Owner().localScale; }
  // Turns it up the field for the player's side.
  virtual void FlipFX();

 private:
  float heigh = 1;
  float width = 2;
  Vec3 localScale{1, 1, 1};

  FIELDS(AoeSquareParticle, heigh, width)
};
