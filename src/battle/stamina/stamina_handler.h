#pragma once

#include "engine/core/ref.h"

class IStaminaListener {
 public:
  virtual ~IStaminaListener() = default;

  virtual void OnStaminaUpdate(float curStamina) = 0;
  virtual void OnLevelupSuccess() = 0;
};

// The battle's currency. It pays for cards, for a higher cap and for a new hand.
class IStaminaHandler {
 public:
  virtual ~IStaminaHandler() = default;

  // Listeners hear of the start, of each refill tick and of each card paid for.
  virtual void AddListener(Ref<IStaminaListener> listener) = 0;
  virtual void RemoveListener(Ref<IStaminaListener> listener) = 0;
  virtual void RemoveAllListeners() = 0;

  virtual float CurStamina() const = 0;
  virtual int LimitStamina() const = 0;
  // A second's refill.
  virtual float RateIncome() const = 0;
  virtual bool IsEnoughStamina(int stamina) const = 0;
  // May go above the cap.
  virtual void AddStamina(int number) = 0;
  // Pays, or answers false.
  virtual bool ReleaseStamina(int numberRelease) = 0;

  // A level and a reroll each need more than their price, and post their event when bought.
  virtual int RequireStaminaLevelup() const = 0;
  virtual bool EnoughRequireUpLevel() const = 0;
  virtual bool IsMaxlevel() const = 0;
  virtual bool Levelup() = 0;
  virtual int RequireStaminaReroll() const = 0;
  virtual bool Reroll() = 0;
};
