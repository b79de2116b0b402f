#pragma once

#include <optional>

#include "battle/animation/anim_event_checker.h"
#include "battle/animation/unit_spine_adapter.h"
#include "battle/effects/apply_effect.h"
#include "battle/units/unit.h"
#include "framework/util/clock_timer.h"

namespace InGame::Campaign {

// A unit's attack cycle: wait out the cooldown, find a target in reach, play "Attack", hit at each of
// its "Attack" events, and cool down from its "Finish" event. Subclasses say how the hit gets there.
class UnitAttack : public Component, public IUnitAttacker, public IAnimationEventListener, public IUnitCreateFx {
 public:
  // The pause after an attack that missed or was broken off, whatever the cooldown.
  static constexpr float TIME_RESET_ATTACK = 0.4f;

  void Init(IAttackable& unit) override;
  void DisableAttacker() override;
  void EnableAttacker() override;
  bool IsBreakingAnim() const final { return IsBreakingAnim_; }

  void AnimEventAttack() override;
  void AnimEventFinish() override;

  bool IsTeamA() const final { return attackable->IsTeamA(); }
  Vec3 Position() const final { return Owner().Position(); }
  ActionData CreateActionData() const override;
  int GetKnockBackForce() const override { return static_cast<int>(attackable->UnitSize()); }

  void StartMultiHit() { _doingMultiHit = true; }
  // Restarts a cooldown that was left stopped.
  void CheckBugCdReset();

  void Check(Findings& findings) const override;

 protected:
  void OnCreate() override;

  virtual void TickTime(float now);
  virtual void FindTarget(bool isForce);
  virtual void PerformAttack();
  // The attacking state outlasts the clip: it holds through the cooldown, so the unit stands its ground.
  virtual void AttackStateDoing() { SetAttackState(true); }
  virtual void AttackStateEnd() { SetAttackState(false); }

  virtual void CoolDownStop() { timeAttackStart = kInfinity; }
  virtual void StartCoolDown() { timeAttackStart = Time::SinceSceneLoad(); }
  virtual void ResetCoolDown() { timeAttackStart = Time::SinceSceneLoad() - timeCdAttack + TIME_RESET_ATTACK; }

  virtual bool CheckCanDealDamage() const;
  virtual bool CheckTargetAlive() const;
  virtual bool CheckTargetInsideRange() const;
  virtual void PreDealDamage();
  // `effect` is None but on the attacks that the rule's count picks.
  virtual void DealDamage(AttackEffect /*effect*/) {}
  virtual bool IsApplyEffectOnAttack(const CrowdControl& effectData) const;
  virtual int CalculateDamageByDeBuff(int damage) const;

  Ref<Unit> Target() const { return attackable->GetCurrTarget(); }

  Ref<IAttackable> attackable;
  CrowdControl crowdControl;

 private:
  void OnUpdate() final;
  void SetAttackState(bool isAttacking);
  bool IsCoolDownStopped() const { return timeAttackStart == kInfinity; }

  // The clip has several "Attack" events; the later ones land even if the target has left its reach.
  bool isMultiHit = false;

  float timeCdAttack = 1;
  // When the running cooldown began.
  float timeAttackStart = -kInfinity;
  int attackTimes = 0;
  bool IsBreakingAnim_ = false;
  bool isAnimateAttackAnimation = false;
  bool _doingMultiHit = false;
  ClockTimer timerFindTarget{-kInfinity, 0.1f};
  std::optional<UnitSpineAdapter> _animator;
  Ref<AnimEventChecker> animEventChecker;

  FIELDS(UnitAttack, isMultiHit, kInspectOnly, crowdControl, timeCdAttack, attackTimes, IsBreakingAnim_,
         isAnimateAttackAnimation, timeAttackStart, _doingMultiHit)
};

// An attack that strikes units one by one. Every hit on the effective legion carries the effect.
class UnitAttackApplyEffect : public UnitAttack, public IApplyEffect {
 protected:
  const IUnitCreateFx& Creator() const final { return *this; }
  virtual void HandleAttack(Unit& enemy);
  void ApplyEffectToSingleEnemy(Unit& enemy);
};

}  // namespace InGame::Campaign
