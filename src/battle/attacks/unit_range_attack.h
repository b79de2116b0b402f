#pragma once

#include "battle/attacks/bullet_pool.h"
#include "battle/attacks/unit_attack.h"
#include "engine/draw/particles.h"

namespace InGame::Campaign {

// A projectile flies to where the target stands at the "Attack" event, and misses if it has moved on.
class UnitRangeAttack : public UnitAttackApplyEffect {
 public:
  void Check(Findings& findings) const override;

 protected:
  void OnCreate() override;
  void PerformAttack() override;
  void DealDamage(AttackEffect effect) override;
  // Both put the projectile away. One in flight still arrives, unseen.
  void ResetCoolDown() override;
  void AttackStateEnd() override;

  virtual void BulletGoalReached();
  Object& RentBullet();
  void ReturnBullet(Object& bullet) { _pool->Return(bullet); }

  // How near to a unit a projectile must land.
  float radius = 0.35f;
  Ref<Object> _curBullet;
  std::optional<BulletPool> _pool;

 private:
  void PlayImpact(Vec3 position);

  Ref<Object> tfBullet;
  bool isImpact = false;
  Ref<Particles> ptsImpact;
  // It tumbles in flight.
  bool isRotate = false;
  // The seconds of a flight over the unit's whole range.
  float timeBulletMove = 0.35f;

  FIELDS(UnitRangeAttack, tfBullet, isImpact, ptsImpact, isRotate, timeBulletMove, radius, kInspectOnly, _curBullet)
};

// A projectile that bursts into smaller ones; each hits whoever stands where it lands.
class UnitRangeAttackSpread : public UnitRangeAttack {
 protected:
  void BulletGoalReached() override;

 private:
  void Land(Vec3 point);

  float scaleBullet = 0.667f;
  // Where they land, from the burst.
  std::vector<Vec2> targets;

  FIELDS(UnitRangeAttackSpread, scaleBullet, targets)
};

}  // namespace InGame::Campaign
