/*
 * Fires pooled projectiles and settles each hit on arrival, not on launch. PerformAttack rents a
 * bullet into _curBullet, DealDamage shows it and sends it to where the target stands, and
 * BulletGoalReached, run when that move ends, tests the distance and puts the bullet back. The
 * spread variant first scatters splinters from the same pool, and each looks for its own victim in
 * Land.
 */
#include "battle/attacks/unit_range_attack.h"

#include "battle/effects/particle_play.h"
#include "battle/units/range_metric.h"
#include "battle/units/unit_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/findings.h"

namespace InGame::Campaign {
namespace {

constexpr float kTumbleOverFullRange = -1000;

}  // namespace

void UnitRangeAttack::OnCreate() {
  UnitAttackApplyEffect::OnCreate();
  if (!tfBullet) return;
  _pool.emplace(*tfBullet);
  tfBullet->SetActive(false);
}

// Until it flies the figure holds one of its own, so this one waits at no size.
Object& UnitRangeAttack::RentBullet() { return _pool->Rent(Position(), 0); }

void UnitRangeAttack::PerformAttack() {
  _curBullet = &RentBullet();
  UnitAttackApplyEffect::PerformAttack();
}

void UnitRangeAttack::DealDamage(AttackEffect /*effect*/) {
  const Ref<Unit> target = Target();
  if (!target) return;
  _curBullet->localScale = _pool->FullScale();
  _curBullet->SetActive(true);

  // The share of the range sets both time and spin, so speed does not depend on distance. At half
  // range, with timeBulletMove at 0.35, the flight lasts 0.175 seconds and turns by -500.
  const float ratio = GameExtentions::CheckDistance(*_curBullet, target->Position()) / attackable->Range();
  const float seconds = ratio * timeBulletMove;
  Tweens::Move(*_curBullet, target->Position(), seconds).OnComplete(this, [this] { BulletGoalReached(); });
  if (isRotate) Tweens::RotateBy(*_curBullet, kTumbleOverFullRange * ratio, seconds);
}

void UnitRangeAttack::BulletGoalReached() {
  if (isImpact && ptsImpact) PlayImpact(_curBullet->Position());
  const Ref<Unit> target = Target();
  // The target may be gone or have moved during the flight. Measure before the bullet is set back
  // to the unit's position.
  if (target && GameExtentions::CheckDistance(*_curBullet, target->Position()) <= radius) HandleAttack(*target);
  _curBullet->SetPosition(Position());
  ReturnBullet(*_curBullet);
}

void UnitRangeAttack::PlayImpact(Vec3 position) {
  ptsImpact->Owner().SetPosition(position);
  ptsImpact->Stop();
  ptsImpact->Clear();
  ptsImpact->Play();
  ShakeAndSound(ptsImpact->Owner());
}

void UnitRangeAttack::ResetCoolDown() {
  UnitAttackApplyEffect::ResetCoolDown();
  if (_curBullet) ReturnBullet(*_curBullet);
}

void UnitRangeAttack::AttackStateEnd() {
  UnitAttackApplyEffect::AttackStateEnd();
  if (_curBullet) ReturnBullet(*_curBullet);
}

void UnitRangeAttack::Check(Findings& findings) const {
  UnitAttackApplyEffect::Check(findings);
  findings.Require(static_cast<bool>(tfBullet), Where(), "a ranged attack needs a tfBullet");
}

void UnitRangeAttackSpread::BulletGoalReached() {
  // One that arrived unseen counts as free, and must not be rented as its own splinter.
  _curBullet->SetActive(true);
  // Must precede the base call, which moves the bullet away from the burst point. The base still
  // tests the main target for a hit of its own.
  _pool->Scatter(*this, _curBullet->Position(), targets, scaleBullet, [this](Vec3 point) { Land(point); });
  UnitRangeAttack::BulletGoalReached();
}

void UnitRangeAttackSpread::Land(Vec3 point) {
  const Ref<Unit> enemy = UnitManager::Instance().GetNearestTarget(IsTeamA(), point.x, point.y);
  if (enemy && glm::distance(point, enemy->Position()) < radius) HandleAttack(*enemy);
}

}  // namespace InGame::Campaign
