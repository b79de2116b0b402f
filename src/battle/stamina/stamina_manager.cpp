/*
 * The amount begins at startStamina and grows by one step a tick until it meets the cap. A level
 * or a reroll is bought by checking, subtracting the price and only then raising the counter on
 * which that price depends. Listeners are told through Notify at the start, at each refill and by
 * ReleaseStamina, while a level or a reroll posts an event instead.
 */
#include "battle/stamina/stamina_manager.h"

#include "data/formulas/unit_stats_helper.h"
#include "data/game_data.h"
#include "engine/core/time.h"
#include "framework/events/event_dispatcher.h"

using EventDispatcherExtension::PostEvent;

void StaminaManager::OnStart() {
  const UnitCardId heroId = GameData::UserData().BOHeroAltar.SelectedHeroId();
  if (const UnitCardData* hero = GameData::StaticData().CardData.GetData(heroId)) {
    _rateIncome = UnitStatsHelper::HeroCalculateRegenMana(hero->UnitStat.RegenStamina);
  }
  curStamina = static_cast<float>(startStamina);
  Notify();
  CalculateRateIncome();
}

void StaminaManager::OnUpdate() {
  if (Time::Now() >= lastTimeRegen + timeCdRefresh) RegenMana();
}

void StaminaManager::RegenMana() {
  // At the cap lastTimeRegen stays put, so the first update after a payment may refill at once.
  if (IsEnoughStamina(LimitStamina())) return;
  lastTimeRegen = Time::Now();
  curStamina = std::min(curStamina + RateIncome_ * timeCdRefresh, static_cast<float>(LimitStamina()));
  Notify();
}

bool StaminaManager::ReleaseStamina(int numberRelease) {
  if (!IsEnoughStamina(numberRelease)) return false;
  AddStamina(-numberRelease);
  Notify();
  return true;
}

int StaminaManager::RequireStaminaLevelup() const {
  // With the default settings level 1 costs 1 * (1 + 4 + 0 - 1) = 4 and level 2 costs 8. The
  // division is whole, so workerLevel adds its first 1 at 6.
  return RateAll * inGameLevel * (walletLevel + originRequireStaminaLevelup + (workerLevel - 1) / 5 - 1);
}

bool StaminaManager::Levelup() {
  if (!EnoughRequireUpLevel()) return false;
  AddStamina(-RequireStaminaLevelup());
  ++inGameLevel;
  CalculateRateIncome();
  PostEvent(EventID::INGAME_STAMINA_LEVEL_UP);
  return true;
}

bool StaminaManager::Reroll() {
  if (!EnoughRequireReroll()) return false;
  AddStamina(-RequireStaminaReroll());
  ++rrCount;
  PostEvent(EventID::INGAME_REROLL_CARDS);
  return true;
}

void StaminaManager::CalculateRateIncome() {
  const float byWorkers = std::pow(1.1f, static_cast<float>(workerLevel - 1));
  const float byLevel = 1 + rateIncomePerLevelIngame * static_cast<float>(inGameLevel - 1) / 100;
  // A base of 0.4 with worker level 3 and game level 3 gives 0.4 * 1.21 * 1.1, about 0.53 a
  // second.
  RateIncome_ = _rateIncome * byWorkers * byLevel * static_cast<float>(RateAll);
  Log::Info("Rate of stamina :{}", RateIncome_);
}

void StaminaManager::RemoveListener(Ref<IStaminaListener> listener) {
  const auto found = std::ranges::find(staminaListeners, listener);
  if (found != staminaListeners.end()) staminaListeners.erase(found);
}

void StaminaManager::Notify() const {
  // A copy is walked, so a listener may add or remove listeners while it is being told.
  for (const auto& listener : std::vector(staminaListeners)) {
    if (listener) listener->OnStaminaUpdate(curStamina);
  }
}
