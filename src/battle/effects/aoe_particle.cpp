/*
 * Plays an effect and, after a delay, strikes the opponents found in its area. Play starts a
 * Strike routine for each blow, which asks the subclass's GetEnemyEffected for victims and passes
 * each to ChooseApplyEffect. Creator answers for the unit behind the blow, or for a stored copy of
 * its state once OutliveCreator has been called, so pending blows can still land.
 */
#include "battle/effects/aoe_particle.h"

namespace {

// Long enough after its blow for any effect to have faded.
constexpr float kLingerSeconds = 2;

}  // namespace

void AoeParticle::Init(Ref<IUnitCreateFx> creator) {
  unitFinder = &UnitManager::Instance();
  unitCreateFx = creator;
}

const IUnitCreateFx& AoeParticle::Creator() const {
  if (deadCreator) return *deadCreator;
  return *unitCreateFx;
}

void AoeParticle::Play(Vec3 posAoe, AttackEffect atkEffect, UnitType targetType) {
  // The wait is a routine of this object, so it must be awake even if it has nothing to show.
  Owner().SetActive(true);
  Play(posAoe);
  StartRoutine(Strike(posAoe, atkEffect, targetType));
}

Routine AoeParticle::Strike(Vec3 posAoe, AttackEffect atkEffect, UnitType targetType) {
  // A count rather than a flag, because several plays may be waiting at once. OutliveCreator reads
  // it.
  ++strikesToCome;
  co_await Wait::RealSeconds(DelaySeconds());
  --strikesToCome;
  if (!HasCreator()) co_return;

  // Read after the wait, so the blow has the creator's attack as it is on landing, or as it was at
  // death.
  ActionData hit = Creator().CreateActionData();
  hit.attack = FloorToInt(scaleDamage * static_cast<float>(hit.attack));
  for (const Ref<Unit>& enemy : GetEnemyEffected(posAoe)) {
    const bool isSingledOut = targetType != UnitType::None && enemy->UnitType() == targetType;
    ChooseApplyEffect(isSingledOut ? atkEffect : AttackEffect::None, *enemy, hit);
  }
}

void AoeParticle::ChooseApplyEffect(AttackEffect attackEffect, Unit& enemy, const ActionData& actionData) {
  // A bonus effect takes its damage afresh from the creator, so scaleDamage does not touch it. A
  // status replaces the damage altogether.
  if (const float bonus = DamageBonusOf(attackEffect); bonus > 1) {
    DealDamageWithBonus(enemy, bonus);
  } else if (!ApplyStatus(attackEffect, enemy)) {
    enemy.TakeDamage(actionData);
  }
}

AoeParticle::Remains::Remains(const IUnitCreateFx& creator)
    : isTeamA(creator.IsTeamA()),
      position(creator.Position()),
      hit(creator.CreateActionData()),
      force(creator.GetKnockBackForce()) {}

void AoeParticle::OutliveCreator() {
  if (strikesToCome == 0 || !unitCreateFx) return;
  deadCreator.emplace(*unitCreateFx);
  Owner().SetParent(nullptr);
  // The latest blow is at most one full delay away. With a delay of 500 milliseconds the object
  // goes after 2.5 seconds.
  After(Wait::RealSeconds(DelaySeconds() + kLingerSeconds), [this] { Owner().Destroy(); });
}

UnitList AoeCircleParticle::GetEnemyEffected(Vec3 position) const {
  return unitFinder->GetUnitsInCircleRange(Creator().IsTeamA(), position, areaRadius, limitAoeTarget);
}

void AoeSquareParticle::Play(Vec3 posAoe, AttackEffect atkEffect, UnitType targetType) {
  // Its authored scale is read when it first wakes.
  Owner().SetActive(true);
  if (HasCreator()) FlipFX();
  AoeParticle::Play(posAoe, atkEffect, targetType);
}

// Worked out from the stored scale, so replaying does not flip it back.
void AoeSquareParticle::FlipFX() { Owner().localScale = localScale * Vec3(1, Creator().IsTeamA() ? 1 : -1, 1); }

UnitList AoeSquareParticle::GetEnemyEffected(Vec3 position) const {
  return unitFinder->GetEnemiesInSquareRange(Creator().IsTeamA(), position, heigh, width, limitAoeTarget);
}
