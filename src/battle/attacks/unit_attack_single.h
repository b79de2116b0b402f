#pragma once

#include "battle/attacks/bullet_pool.h"
#include "battle/attacks/unit_attack.h"
#include "battle/effects/particle_play.h"

namespace InGame::Campaign {

// A plain blow at the target.
class UnitAttackSingle : public UnitAttackApplyEffect {
 protected:
  void DealDamage(AttackEffect effect) override;
};

// A blow with an effect, which shows whether or not the blow lands.
class UnitAttackSingleWithFx : public UnitAttackSingle {
 public:
  void AnimEventAttack() override;

 protected:
  virtual void PlayVFX(Vec3 pos) { particle->Play(pos); }
  // On the target, or at the end of its reach when there is none.
  Vec3 GetPosAppearFx() const;

  Ref<ParticlePlay> particle;

  FIELDS(UnitAttackSingleWithFx, particle)
};

// A blow whose effect scatters small projectiles; each hits whoever stands where it lands.
class UnitAttackSingleSpread : public UnitAttackSingleWithFx {
 public:
  void Check(Findings& findings) const override;

 protected:
  void OnCreate() override;
  void PlayVFX(Vec3 pos) override;

 private:
  void Land(Vec3 point);

  Ref<Object> tfSpreadBullet;
  float radius = 0.667f;
  // Where they land, from the blow.
  std::vector<Vec2> targets;
  std::optional<BulletPool> _pool;

  FIELDS(UnitAttackSingleSpread, tfSpreadBullet, radius, targets)
};

}  // namespace InGame::Campaign
