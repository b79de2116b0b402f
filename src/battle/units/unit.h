#pragma once

#include <optional>

#include "battle/animation/unit_spine_adapter.h"
#include "battle/units/unit_views.h"
#include "data/cards/unit_stat.h"
#include "engine/core/object.h"

class FloatingDamage;
class IUnitCounter;
class IUnitFinder;

namespace InGame::Campaign {

// A fighter. It owns the fighting state; an attack component and a mover on the same object act on it.
// Its first child is the model, which faces left. Team A is the enemy, at the top of the field.
class Unit : public Component, public IDamageable, public IMovement, public IAttackable, public IAlive {
 public:
  // Once, right after the template is copied. A `scaleSize` above 1 enlarges its body and its reach.
  virtual void Init(bool isTeamA, const UnitStat& unitStat, int64_t unitId, bool isHero, float scaleSize);

  UnitCardId CardId() const { return CardId_; }
  // The id of its card.
  int64_t UnitId() const { return _unitId; }
  // The player's hero, or the boss.
  bool IsHero() const { return _isHero; }
  bool IsTeamA() const final { return IsTeamA_; }
  ::RoleClass RoleClass() const { return RoleClass_; }
  ::UnitSize UnitSize() const final { return UnitSize_; }
  ::UnitType UnitType() const final { return UnitType_; }

  // ---- Attacking.

  int Attack() const override { return Attack_; }
  virtual void SetAttack(int attack) { Attack_ = attack; }
  float CdAttack() const final { return CdAttack_; }
  // From its centre to the edge of its target.
  float Range() const final { return Range_; }
  const ::CrowdControl& CrowdControl() const final { return crowdControl; }
  bool IsAttacking() const override { return IsAttacking_; }
  void SetIsAttacking(bool isAttacking) override { IsAttacking_ = isAttacking; }

  // May be gone or dead.
  Ref<Unit> GetCurrTarget() const final { return _target; }
  // Takes the nearest opponent, and turns to it.
  void FindNewTarget() final;
  // True mirrors the model, for a unit that stands left of what it looks at.
  void FlipTo(bool isLeftSide);

  // ---- Health.

  int HpMax() const override { return HpMax_; }
  virtual void SetHpMax(int hpMax) { HpMax_ = hpMax; }
  int HpRemainning() const final { return HpRemainning_; }
  int ShieldPoint() const { return ShieldPoint_; }
  int SelfFallbackCount() const { return SelfFallbackCount_; }
  bool IsAlive() const final { return HpRemainning_ > 0; }

  // Resistance takes its share first, then the shield. A dead unit feels nothing.
  void TakeDamage(const ActionData& attackData) override;
  void Die() override;
  void Revive() override { UnitAwake(); }
  void Healing(const ActionData& healData) override;
  void BuffShield(const ActionData& shieldData) override { ShieldPoint_ += shieldData.attack; }

  // ---- Statuses. Times are game seconds. One that is already on is neither renewed nor extended.

  // Straight up or down the field, away from `enemyPos`, by `force` units.
  virtual void KnockBack(Vec3 enemyPos, int force);
  virtual void KnockBackByDirect(Vec3 knockbackDirect, int force);
  // Staggers towards its own side.
  virtual void FallBack();
  virtual void Stun(float time);
  virtual void Freezing(float time);
  virtual void Slow(float time);
  virtual void Weakened(float time);
  // These two are hooks: no unit suffers from either.
  virtual void Burn(int /*damage*/, float /*time*/) { CheckRequireBurnSelf(); }
  virtual void Bleed(int /*damage*/, float /*time*/) { CheckRequireBleedSelf(); }

  bool BeingKnockback() const final { return _beingKnockback; }
  bool BeingStuned() const { return _beingStuned; }
  float MoveSpeed() const final;
  int ValueWeakened() const final { return _beingWeakened ? _weakPercent : 0; }

  void Check(Findings& findings) const override;

  // The radius of its body.
  float SizeValue = 0;

 protected:
  void OnCreate() override;

  virtual void UnitAwake();
  virtual void InitAction();
  virtual int RemainningHpStartupByMapProgress(int hpMax) const { return hpMax; }
  virtual void ScaleSizeHandle(float scaleSize);
  // Returns by how much the body grew.
  virtual float ScaleSize(float scale);
  virtual void ScaleRange(float deltaSizeValue) { Range_ *= deltaSizeValue; }

  virtual int GetBonusDamageByElement(const ActionData&) const { return 0; }
  // These two return the part of the damage that is taken away.
  virtual int ReduceDamageByResis(const ActionData& attackData, int damage) const;
  virtual int AbsorbDamageByShield(int damage) const { return std::min(ShieldPoint_, damage); }

  virtual bool CheckRequireFallback() const;
  virtual bool CheckRequireKnockback(int force) const { return force > 0 && !_beingKnockback && !_isHero; }
  virtual bool CheckRequireStunSelf() const { return !_beingStuned; }
  virtual bool CheckRequireFreezeSelf() const { return !_beingFreezed; }
  virtual bool CheckRequireSlowSelf() const { return !_beingSlowed; }
  virtual bool CheckRequireWeakenSelf() const { return !_beingWeakened; }
  virtual bool CheckRequireBurnSelf() const { return !_beingBurned; }
  virtual bool CheckRequireBleedSelf() const { return !_beingBleeded; }

  virtual void OnEndKnockback() { Recover(_beingKnockback); }
  virtual void OnEndStun() { Recover(_beingStuned); }
  virtual void OnEndBurning() {}
  virtual void OnEndBleeding() {}
  void OnEndFreezing();
  void OnEndSlow();
  void OnEndWeaken() { _beingWeakened = false; }

  UnitStat _unitStat;

 private:
  // How a stun or a knockback begins and ends.
  void Reel(bool& status);
  void Recover(bool& status);
  float SlowFactor() const { return static_cast<float>(100 - _slowPercent) / 100; }

  static constexpr int _slowPercent = 50;
  static constexpr int _weakPercent = 50;

  // What every target search reads comes first, to share a cache line with the component's own fields.
  int HpRemainning_ = 0;
  bool IsTeamA_ = false;
  bool IsAttacking_ = false;
  bool _isHero = false;
  bool _isHeadLeftSide = false;
  Ref<Unit> _target;

  UnitCardId CardId_ = UnitCardId::None;
  int64_t _unitId = 0;
  int HpMax_ = 0;
  int _lastHpRemainning = 0;
  int ShieldPoint_ = 0;
  int SelfFallbackCount_ = 0;
  int Attack_ = 0;
  float CdAttack_ = 0;
  float Range_ = 0;
  float _moveSpeed = 0;
  ::RoleClass RoleClass_ = ::RoleClass::None;
  ::UnitSize UnitSize_ = ::UnitSize::Medium;
  ::UnitType UnitType_ = ::UnitType::None;
  ::CrowdControl crowdControl;
  UnitResist unitResist;

  bool _beingBleeded = false;
  bool _beingBurned = false;
  bool _beingFreezed = false;
  bool _beingKnockback = false;
  bool _beingSlowed = false;
  bool _beingStuned = false;
  bool _beingWeakened = false;

  Ref<IUnitCounter> _unitCounter;
  Ref<IUnitFinder> _unitFinder;
  Ref<IUnitAttacker> unitAttacker;
  Ref<IUnitMovement> unitMovement;
  std::optional<UnitSpineAdapter> _unitAnimationAdapter;
  Ref<Object> _tfModel;
  Vec3 _originScale{};
  Ref<Object> particleDie;
  Ref<FloatingDamage> _floatingDamage;

  FIELDS(Unit, SizeValue, CardId_, kInspectOnly, HpRemainning_, HpMax_, ShieldPoint_, IsTeamA_, _isHero, _unitId,
         Attack_, CdAttack_, Range_, _moveSpeed, IsAttacking_, _target, _isHeadLeftSide, RoleClass_, UnitSize_,
         UnitType_, SelfFallbackCount_, crowdControl, unitResist, _beingBleeded, _beingBurned, _beingFreezed,
         _beingKnockback, _beingSlowed, _beingStuned, _beingWeakened, _lastHpRemainning, _unitStat, _tfModel)
};

class UnitTank : public Unit {};

}  // namespace InGame::Campaign

using InGame::Campaign::UnitTank;
