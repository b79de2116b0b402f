#pragma once

// The states of combat, as a model shows them.
class IUnitAnimation {
 public:
  virtual float Speed() const = 0;
  virtual void SetSpeed(float speed) = 0;

  virtual void SetIdle() = 0;
  virtual void SetMove() = 0;
  virtual void SetAttack() = 0;
  virtual void SetSkill() = 0;
  virtual void ResetAttack() = 0;
  virtual void SetStun() = 0;
  virtual void SetStunExpire() = 0;

  virtual void ChangeOrderLayer(int layerValue) = 0;

 protected:
  ~IUnitAnimation() = default;
};
