#pragma once

#include "battle/attacks/unit_attack_single.h"
#include "battle/effects/aoe_particle.h"
#include "engine/content/findings.h"

namespace InGame::Campaign {

// Follows the hit of `Attack` with the AoeParticle among the unit's children, played where the target
// stood when the attack began.
template <class Attack>
class WithArea : public Attack {
 public:
  void Check(Findings& findings) const override {
    Attack::Check(findings);
    findings.Require(static_cast<bool>(FindArea()), this->Where(), "an area attack needs an area among its children");
  }

 protected:
  void OnCreate() override {
    Attack::OnCreate();
    arenaAttack = FindArea();
    arenaAttack->Init(this);
  }

  void PerformAttack() override {
    Attack::PerformAttack();
    targetPos = this->Target()->Position();
  }

  void DealDamage(AttackEffect effect) override {
    Attack::DealDamage(effect);
    arenaAttack->Play(targetPos, effect, this->crowdControl.unitEffective);
  }

 private:
  Ref<AoeParticle> FindArea() const { return this->Owner().template GetInChildren<AoeParticle>(Inactive::Include); }

  Ref<AoeParticle> arenaAttack;
  Vec3 targetPos{};
};

// The area alone.
class UnitAttackArea : public WithArea<UnitAttack> {};

// A blow at the target, and the area as well.
class UnitWaveAttack : public WithArea<UnitAttackSingle> {};

}  // namespace InGame::Campaign
