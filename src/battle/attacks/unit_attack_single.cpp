/*
 * Hits the current target directly, optionally with an effect, and in the spread form also with
 * bullets that strike around the effect's position.
 */
#include "battle/attacks/unit_attack_single.h"

#include "battle/units/range_metric.h"
#include "battle/units/unit_manager.h"
#include "engine/content/findings.h"

namespace InGame::Campaign {

// Needs a target; AnimEventAttack has checked for a living one by then.
void UnitAttackSingle::DealDamage(AttackEffect /*effect*/) { HandleAttack(*Target()); }

void UnitAttackSingleWithFx::AnimEventAttack() {
  // Played ahead of the hit check, so a miss shows it too.
  if (particle) PlayVFX(GetPosAppearFx());
  UnitAttackSingle::AnimEventAttack();
}

Vec3 UnitAttackSingleWithFx::GetPosAppearFx() const {
  if (CheckTargetAlive()) return Target()->Position();
  // With no living target, the effect appears at full range: team A at (0, 5) with range 3 gets
  // (0, 2).
  return Position() + Vec3(0, IsTeamA() ? -1 : 1, 0) * attackable->Range();
}

void UnitAttackSingleSpread::OnCreate() {
  UnitAttackSingleWithFx::OnCreate();
  _pool.emplace(*tfSpreadBullet);
}

void UnitAttackSingleSpread::PlayVFX(Vec3 pos) {
  _pool->Scatter(*this, pos, targets, 1, [this](Vec3 point) { Land(point); });
  UnitAttackSingleWithFx::PlayVFX(pos);
}

void UnitAttackSingleSpread::Land(Vec3 point) {
  const Ref<Unit> enemy = UnitManager::Instance().GetNearestTarget(IsTeamA(), point.x, point.y);
  // Each bullet strikes at most one enemy, but several may strike the same one.
  if (enemy && GameExtentions::CalculateDistance(point, enemy->Position()) < radius) HandleAttack(*enemy);
}

void UnitAttackSingleSpread::Check(Findings& findings) const {
  UnitAttackSingleWithFx::Check(findings);
  // The base class can do without a particle, but here PlayVFX also launches the bullets and is
  // skipped without one.
  findings.Require(tfSpreadBullet && particle, Where(), "a spread needs a tfSpreadBullet and a particle");
}

}  // namespace InGame::Campaign
