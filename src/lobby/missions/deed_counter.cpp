/*
 * Turns events on the bus into quest progress by way of one table, in which a row pairs an event
 * with a quest and with the way its amount is read. The constructor registers one listener per
 * row, and OnEvent works out the amount and hands it to the report callback. The daily quest
 * manager and the achievement manager own a counter each, so one event is counted by both.
 */
#include "lobby/missions/deed_counter.h"

#include "data/formulas/capped.h"
#include "framework/events/event_dispatcher.h"

struct DeedCounter::Rule {
  // An event that carries no int counts as one, whatever the rule.
  enum Amount { kOne, kCarried, kPaid };

  EventID event;
  Quest quest;
  Amount amount;
};

namespace {

using enum DeedCounter::Rule::Amount;

constexpr DeedCounter::Rule kRules[] = {
    {EventID::CAMPAIGN_KILL_ENEMY, Quest::KILL_MONSTER, kOne},
    {EventID::CAMPAIGN_START_COMBAT, Quest::START_COMBAT, kCarried},
    {EventID::INGAME_LOSE_COMBAT, Quest::LOSE_COMBAT, kOne},
    {EventID::INGAME_HERO_DIE, Quest::HERO_DIE, kOne},
    {EventID::OPEN_CHEST, Quest::OPEN_CHEST, kCarried},
    {EventID::VIEW_RV_COMPLETE, Quest::VIEW_RV, kCarried},
    {EventID::USER_CARD_LEVEL_UP, Quest::CARD_LEVEL_UP, kOne},
    {EventID::USER_CARD_STAR_UP, Quest::CARD_STAR_UP, kOne},
    {EventID::USER_HERO_UPGRADE, Quest::HERO_UPGRADE, kCarried},
    {EventID::USER_BUY_SHOP_ITEM, Quest::BUY_SHOP_ITEM, kCarried},
    {EventID::USER_PAY_GEM, Quest::USER_PAY_GEM, kPaid},
    {EventID::CAMPAIGN_PASS_CHAPTER, Quest::PASS_CHAPTER, kOne},
    {EventID::USER_COLLECT_MEDAL, Quest::COLLECT_MEDAL, kCarried},
    {EventID::USER_COLLECT_GEM, Quest::COLLECT_GEM, kCarried},
    {EventID::USER_COLLECT_GOLD, Quest::COLLECT_GOLD, kCarried},
    {EventID::USER_COLLECT_STONE, Quest::COLLECT_STONE, kCarried},
    {EventID::USER_COLLECT_WOODS, Quest::COLLECT_WOOD, kCarried},
};

}  // namespace

DeedCounter::DeedCounter(Report report) : report_(std::move(report)) {
  for (const Rule& rule : kRules) {
    // An ear refers to its static row and to report_, so report_ has to be built before the ears
    // and the counter must stay where it is.
    ears_.push_back({rule, report_});
    EventDispatcher::Instance().RegisterListener(rule.event, {&ears_.back(), &Ear::OnEvent});
  }
}

void DeedCounter::Ear::OnEvent(const EventParam& param) {
  const int* carried = std::get_if<int>(&param);
  // A kOne event that carries 5 still counts as 1, while a kCarried one counts as 5.
  const int amount = carried && rule.amount != kOne ? *carried : 1;
  // A payment of -30 is reported as 30, and a positive one passes unchanged. Plain negation would
  // overflow on the lowest int.
  report(rule.quest, rule.amount == kPaid && amount < 0 ? CappedProduct(amount, -1) : amount);
}
