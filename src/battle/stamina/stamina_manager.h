/*
 * The cap and the prices are worked out at each call from the levels and RateAll, while the rate
 * is a stored result. Writing one of the public levels therefore shifts the cap or a price at
 * once, but RateIncome_ follows only when CalculateRateIncome runs, at the start and at each level
 * bought.
 */
#pragma once

#include <vector>

#include "battle/stamina/stamina_handler.h"
#include "engine/core/component.h"

// Refills in small ticks, at the selected hero's rate.
class StaminaManager : public Component, public IStaminaHandler {
 public:
  // A listener added twice is told twice, and each removal takes out one entry.
  void AddListener(Ref<IStaminaListener> listener) override { staminaListeners.push_back(listener); }
  void RemoveListener(Ref<IStaminaListener> listener) override;
  void RemoveAllListeners() override { staminaListeners.clear(); }

  float CurStamina() const override { return curStamina; }
  // With RateAll and walletLevel at 1 the cap is 10 at level 1 and 15 at level 2.
  int LimitStamina() const override { return RateAll * walletLevel * (inGameLevel * 5 + 5); }
  float RateIncome() const override { return RateIncome_; }
  bool IsEnoughStamina(int stamina) const override { return curStamina >= static_cast<float>(stamina); }
  // This neither holds to the cap nor tells the listeners; payments pass a negative number.
  void AddStamina(int number) override { curStamina += static_cast<float>(number); }
  bool ReleaseStamina(int numberRelease) override;
  // One refill tick, whatever the clock says.
  void RegenMana();

  int RequireStaminaLevelup() const override;
  bool EnoughRequireUpLevel() const override { return !IsMaxlevel() && HasMoreThan(RequireStaminaLevelup()); }
  bool IsMaxlevel() const override { return inGameLevel >= limitInGameLevel; }
  bool Levelup() override;

  // The first reroll costs 0, yet HasMoreThan still asks for stamina above 0. With RateAll at 1
  // the next ones cost 1, 2 and so on, and twice that from worker level 11.
  int RequireStaminaReroll() const override { return RateAll * rrCount * ((workerLevel - 1) / 10 + 1); }
  bool EnoughRequireReroll() const { return HasMoreThan(RequireStaminaReroll()); }
  bool Reroll() override;

  // Multiplies the cap, the rate and the prices.
  int RateAll = 1;
  int startStamina = 0;
  float curStamina = 0;
  int limitInGameLevel = 9;
  int inGameLevel = 1;
  int walletLevel = 1;
  int workerLevel = 1;
  int originRequireStaminaLevelup = 4;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool HasMoreThan(int price) const { return curStamina > static_cast<float>(price); }
  void CalculateRateIncome();
  void Notify() const;

  // The selected hero's rate replaces this at the start if the hero's card is found.
  float _rateIncome = 0.4f;
  float RateIncome_ = 0;
  // Percent of the base rate that each level adds.
  float rateIncomePerLevelIngame = 5;
  float lastTimeRegen = 0;
  float timeCdRefresh = 0.25f;
  std::vector<Ref<IStaminaListener>> staminaListeners;
  // Rerolls bought.
  int rrCount = 0;

  FIELDS(StaminaManager, RateAll, startStamina, _rateIncome, limitInGameLevel, inGameLevel, walletLevel, workerLevel,
         originRequireStaminaLevelup, rateIncomePerLevelIngame, timeCdRefresh, kInspectOnly, curStamina, RateIncome_,
         rrCount, lastTimeRegen)
};
