/*
 * Changes the wallet's counts and tells listeners about it. Grants and payments share one path
 * through Add, which refuses what cannot be paid, clamps the result to the type's limit and posts
 * the events. The starting amounts take that path too, so limits and events apply to them as well.
 */
#include "data/records/wallet.h"

#include "data/config/game_config.h"
#include "data/formulas/capped.h"
#include "framework/events/event_dispatcher.h"

using enum ConsumableType;

namespace {

// Tells the missions what was paid or collected.
void PostAmount(ConsumableType type, int quantity) {
  struct Events {
    ConsumableType type;
    EventID collect;
    // Woods and stone keep this default, so paying with them posts only DATA_CONSUMABLE_CHANGE.
    EventID pay = EventID::NONE;
  };
  static constexpr Events kEvents[] = {{GOLD, EventID::USER_COLLECT_GOLD, EventID::USER_PAY_GOLD},
                                       {GEM, EventID::USER_COLLECT_GEM, EventID::USER_PAY_GEM},
                                       {MEDAL, EventID::USER_COLLECT_MEDAL, EventID::USER_PAY_MEDAL},
                                       {WOODS, EventID::USER_COLLECT_WOODS},
                                       {STONE, EventID::USER_COLLECT_STONE}};
  for (const Events& events : kEvents) {
    const EventID id = quantity > 0 ? events.collect : events.pay;
    if (events.type == type && id != EventID::NONE) EventDispatcherExtension::PostEvent(id, quantity);
  }
}

}  // namespace

void BOUserConsumable::Add(ConsumableType type, int quantity, bool /*isLimit*/) {
  // With 50 held, paying 80 comes to -30 and stops here, before an entry is added or an event
  // posted.
  if (quantity == 0 || (quantity < 0 && CappedSum(GetCount(type), quantity) < 0)) return;

  // The first amount of a type is announced before it is stored, every later one after.
  const bool isHeld = _userData.dictConsumable.Find(type) != nullptr;
  if (!isHeld) PostAmount(type, quantity);
  // This adds a missing entry at zero, so isHeld has to be read before it.
  int& count = _userData.dictConsumable[type];
  // What exceeds the limit is dropped: with 4 held and a limit of 5, a grant of 3 stores 5.
  Set(count, std::clamp(CappedSum(count, quantity), 0, GetLimit(type)));
  if (isHeld) PostAmount(type, quantity);
  EventDispatcherExtension::PostEvent(EventID::DATA_CONSUMABLE_CHANGE);
}

int BOUserConsumable::GetLimit(ConsumableType type) {
  if (type == KEY_CHALLENGE) return GameConfig::Instance().MaxKeyChallenge;
  if (type == TORCH_LIGHT) return GameConfig::Instance().MaxTorchLight;
  return std::numeric_limits<int>::max();
}

void BOUserConsumable::OnFirstLoad() {
  const GameConfig& config = GameConfig::Instance();
  // Torches and keys start full, so a startup box of either type cannot raise them.
  Add(TORCH_LIGHT, config.MaxTorchLight);
  Add(KEY_CHALLENGE, config.MaxKeyChallenge);
  for (const ConsumableBoxData& box : config.StartupCurrencies) Add(box);
  // The key maximum is only a starting count here; GetLimit sets no such cap on tickets.
  Add(TICKET_FAST_CLEAR, config.MaxKeyChallenge);
}
