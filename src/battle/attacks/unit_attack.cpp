/*
 * Runs an attack cycle around timeAttackStart: minus infinity means ready, plus infinity means an
 * attack is under way, and any other value is when the cooldown began. OnUpdate calls TickTime,
 * which starts an attack or looks for a target. From there the clip's events take over:
 * AnimEventAttack checks and deals the blow, and AnimEventFinish starts the cooldown.
 * DisableAttacker and EnableAttacker bracket an interruption, during which OnUpdate does not tick.
 */
#include "battle/attacks/unit_attack.h"

#include "battle/units/range_metric.h"
#include "engine/content/findings.h"

namespace InGame::Campaign {

void UnitAttack::OnCreate() {
  _animator.emplace(*Owner().GetInChildren<Rig>());
  animEventChecker = Owner().GetInChildren<AnimEventChecker>();
}

void UnitAttack::Init(IAttackable& unit) {
  timeAttackStart = -kInfinity;
  attackTimes = 0;
  animEventChecker->Register(this);
  attackable = &unit;
  timeCdAttack = unit.CdAttack();
  crowdControl = unit.CrowdControl();
}

void UnitAttack::OnUpdate() {
  if (attackable && attackable->IsAlive() && !IsBreakingAnim_) TickTime(Time::SinceSceneLoad());
}

void UnitAttack::TickTime(float now) {
  // A cooldown of 1.5 begun at 10 ends at 11.5. With a start of plus infinity this returns every
  // time.
  if (now < timeAttackStart + timeCdAttack) return;
  const bool isTargetAlive = CheckTargetAlive();
  if (isTargetAlive && CheckTargetInsideRange()) {
    // Stopped until an event or a reset restarts it, or the next frame would begin the attack
    // again.
    CoolDownStop();
    PerformAttack();
  } else {
    // A dead or missing target is replaced at once; for a living one out of reach, timerFindTarget
    // limits how often the search runs.
    FindTarget(!isTargetAlive);
    AttackStateEnd();
  }
}

void UnitAttack::FindTarget(bool isForce) {
  if (!isForce && !timerFindTarget.IsWaitEnough()) return;
  timerFindTarget.SetTimeCurrent();
  attackable->FindNewTarget();
}

void UnitAttack::PerformAttack() {
  AttackStateDoing();
  _animator->SetAttack();
}

void UnitAttack::SetAttackState(bool isAttacking) {
  // Set from the start of the attack, so the blows of a multi-hit clip skip the range test in
  // CheckCanDealDamage.
  if (isMultiHit) _doingMultiHit = isAttacking;
  isAnimateAttackAnimation = isAttacking;
  attackable->SetIsAttacking(isAttacking);
}

void UnitAttack::DisableAttacker() {
  if (!isAnimateAttackAnimation || IsBreakingAnim_) return;
  IsBreakingAnim_ = true;
  _animator->ResetAttack();
  // Moves the start back so that only TIME_RESET_ATTACK remains: at 10 with a cooldown of 1.5 it
  // becomes 8.9, due at 10.4.
  ResetCoolDown();
}

void UnitAttack::EnableAttacker() {
  if (std::exchange(IsBreakingAnim_, false)) _animator->ResetAttack();
  // An attack begun during a stun or knockback loses its clip when that ends, and with it the "Finish"
  // event that would have restarted the cooldown.
  CheckBugCdReset();
}

void UnitAttack::CheckBugCdReset() {
  if (IsCoolDownStopped()) ResetCoolDown();
}

void UnitAttack::AnimEventAttack() {
  if (CheckCanDealDamage()) {
    PreDealDamage();
    AttackStateDoing();
  } else {
    ResetCoolDown();
    AttackStateEnd();
  }
}

void UnitAttack::AnimEventFinish() {
  if (isMultiHit) _doingMultiHit = false;
  _animator->SetIdle();
  // Counted from the clip's end, so its length adds to the time between attacks.
  StartCoolDown();
}

bool UnitAttack::CheckCanDealDamage() const {
  // A multi-hit blow may ignore the range, but still needs a living target.
  return !IsBreakingAnim_ && (_doingMultiHit || CheckTargetInsideRange()) && CheckTargetAlive();
}

bool UnitAttack::CheckTargetAlive() const {
  const Ref<Unit> target = Target();
  return target && target->IsAlive();
}

bool UnitAttack::CheckTargetInsideRange() const {
  const Ref<Unit> target = Target();
  // The target's size extends the reach: range 3 against size 0.5 hits up to 3.5.
  return target &&
         GameExtentions::CheckDistance(Owner(), target->Position()) <= attackable->Range() + target->SizeValue;
}

void UnitAttack::PreDealDamage() {
  // Counted before the test, so a timesAttackRelease of 3 picks blows 3, 6 and 9. Each blow of a
  // multi-hit clip counts.
  ++attackTimes;
  DealDamage(IsApplyEffectOnAttack(crowdControl) ? crowdControl.effect : AttackEffect::None);
}

bool UnitAttack::IsApplyEffectOnAttack(const CrowdControl& effectData) const {
  // An effect needs a nonzero timesAttackRelease, since it is the divisor.
  return effectData.effect != AttackEffect::None && attackTimes % effectData.timesAttackRelease == 0;
}

ActionData UnitAttack::CreateActionData() const {
  return {attackable->UnitType(), CalculateDamageByDeBuff(attackable->Attack())};
}

int UnitAttack::CalculateDamageByDeBuff(int damage) const {
  const int percent = attackable->ValueWeakened();
  if (percent < 1) return damage;
  // Weakened by 30, a damage of 50 becomes 35; from 100 percent on it is 0.
  return RoundToInt(static_cast<float>(damage) * Clamp01(static_cast<float>(100 - percent) / 100));
}

void UnitAttack::Check(Findings& findings) const {
  AnimEventChecker::Require(findings, *this);
  const Clip* clip = RequireClip(findings, *this, UnitSpineAdapter::STR_Attack);
  if (!clip) return;
  const int blows = clip->CountEvents(AnimEventChecker::STR_Attack);
  findings.Require(isMultiHit ? blows > 1 : blows == 1, Where(),
                   Label() + " needs one 'Attack' event in its clip, or several with isMultiHit");
  // Without it the cooldown would stay stopped after an attack.
  findings.Require(clip->CountEvents(AnimEventChecker::STR_FinishAttack) == 1, Where(),
                   Label() + " needs one 'Finish' event in its clip");
}

void UnitAttackApplyEffect::HandleAttack(Unit& enemy) {
  // Without the first test, a rule that names no legion would match enemies whose own type is
  // None.
  if (crowdControl.unitEffective != UnitType::None && enemy.UnitType() == crowdControl.unitEffective) {
    ApplyEffectToSingleEnemy(enemy);
  } else {
    DealDamageWithBonus(enemy, 1);
  }
}

void UnitAttackApplyEffect::ApplyEffectToSingleEnemy(Unit& enemy) {
  DealDamageWithBonus(enemy, DamageBonusOf(crowdControl.effect));
  ApplyStatus(crowdControl.effect, enemy);
}

}  // namespace InGame::Campaign
