// The sides of a unit that the rest of the battle sees, and the two components that it drives.
#pragma once

#include "battle/units/action_data.h"
#include "engine/core/component.h"

namespace InGame::Campaign {
class Unit;
}
using InGame::Campaign::Unit;

class IDamageable {
 public:
  virtual bool IsAlive() const = 0;
  virtual void TakeDamage(const ActionData& attackData) = 0;
  virtual void Die() = 0;
  virtual void Revive() = 0;
  virtual void Healing(const ActionData& healData) = 0;
  virtual void BuffShield(const ActionData& shieldData) = 0;

 protected:
  ~IDamageable() = default;
};

// What a mover reads.
class IMovement {
 public:
  virtual bool IsAlive() const = 0;
  virtual bool IsAttacking() const = 0;
  virtual bool BeingKnockback() const = 0;
  virtual Ref<Unit> GetCurrTarget() const = 0;
  virtual float MoveSpeed() const = 0;

 protected:
  ~IMovement() = default;
};

// What an attack component reads and writes.
class IAttackable {
 public:
  virtual void FindNewTarget() = 0;
  virtual Ref<Unit> GetCurrTarget() const = 0;
  virtual int Attack() const = 0;
  virtual float CdAttack() const = 0;
  virtual const ::CrowdControl& CrowdControl() const = 0;
  virtual bool IsAlive() const = 0;
  virtual bool IsAttacking() const = 0;
  virtual void SetIsAttacking(bool isAttacking) = 0;
  virtual bool IsTeamA() const = 0;
  virtual float Range() const = 0;
  virtual ::UnitSize UnitSize() const = 0;
  virtual ::UnitType UnitType() const = 0;
  // The percentage that its attacks lose.
  virtual int ValueWeakened() const = 0;

 protected:
  ~IAttackable() = default;
};

// What a health bar reads.
class IAlive {
 public:
  virtual int HpRemainning() const = 0;
  virtual int HpMax() const = 0;

 protected:
  ~IAlive() = default;
};

class IUnitAttacker {
 public:
  virtual void Init(IAttackable& unit) = 0;
  // Breaks off the attack under way, if there is one, and holds the next until EnableAttacker.
  virtual void DisableAttacker() = 0;
  virtual void EnableAttacker() = 0;
  virtual bool IsBreakingAnim() const = 0;

 protected:
  ~IUnitAttacker() = default;
};

class IUnitMovement {
 public:
  virtual void Init(IMovement& unitMove) = 0;
  virtual Component& GetComponent() = 0;

 protected:
  ~IUnitMovement() = default;
};
