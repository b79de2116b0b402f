/*
 * Carries out what a hit does beyond plain damage. DamageBonusOf gives the factor for the effects
 * that only hurt more, and ApplyStatus sends the others to the method for their status. Strength
 * and origin come from Creator, while the durations are fixed here.
 */
#include "battle/effects/apply_effect.h"

#include "battle/units/unit.h"

namespace {

constexpr float kStunSeconds = 1;
constexpr float kFreezeSeconds = 2;
constexpr float kSlowSeconds = 4;
constexpr float kWeakenSeconds = 4;

}  // namespace

float DamageBonusOf(AttackEffect effect) {
  switch (effect) {
    case AttackEffect::LargeDamage:
      return 1.5f;
    case AttackEffect::MassiveDamage:
      return 3;
    case AttackEffect::InsaneDamage:
      return 5;
    // Callers take only a factor above 1 as a bonus, so 1 means there is none.
    default:
      return 1;
  }
}

void IApplyEffect::DealDamageWithBonus(Unit& enemy, float bonusDamage) {
  const ActionData hit = Creator().CreateActionData();
  // An attack of 20 with LargeDamage deals 30.
  enemy.TakeDamage({hit.unitType, RoundToInt(static_cast<float>(hit.attack) * bonusDamage)});
}

void IApplyEffect::KnowBackEnemy(Unit& enemy) {
  if (enemy.IsAlive()) enemy.KnockBack(Creator().Position(), Creator().GetKnockBackForce());
}

void IApplyEffect::StunEnemy(Unit& enemy) {
  if (enemy.IsAlive()) enemy.Stun(kStunSeconds);
}

void IApplyEffect::FreezeEnemy(Unit& enemy) {
  if (enemy.IsAlive()) enemy.Freezing(kFreezeSeconds);
}

void IApplyEffect::SlowEnemy(Unit& enemy) {
  if (enemy.IsAlive()) enemy.Slow(kSlowSeconds);
}

void IApplyEffect::Weaken(Unit& enemy) {
  if (enemy.IsAlive()) enemy.Weakened(kWeakenSeconds);
}

// True means that the effect is a status, not that it took hold: a dead victim gives true as well,
// and the caller then deals no plain damage.
bool IApplyEffect::ApplyStatus(AttackEffect effect, Unit& enemy) {
  switch (effect) {
    case AttackEffect::Knockback:
      KnowBackEnemy(enemy);
      return true;
    case AttackEffect::Stun:
      StunEnemy(enemy);
      return true;
    case AttackEffect::Freeze:
      FreezeEnemy(enemy);
      return true;
    case AttackEffect::Slow:
      SlowEnemy(enemy);
      return true;
    case AttackEffect::Weaken:
      Weaken(enemy);
      return true;
    default:
      return false;
  }
}
