/*
 * Stores the player's cards by static card id and raises their level and star. The first load
 * grants the config's startup cards through CollectCard, the same path as later gains. An upgrade
 * runs from UpCard* through its CanUp* test to Upgrade, which raises either field through a member
 * pointer. The cost methods expect the level or star before the raise.
 */
#include "data/records/card_collection.h"

#include "data/config/game_config.h"
#include "data/formulas/capped.h"
#include "framework/core/game_analytics.h"
#include "framework/events/event_dispatcher.h"
#include "framework/util/extentions.h"
#include "platform/analytics/analytics_events.h"

void BOMilitaryCollection::OnFirstLoad() {
  for (const UserCard& card : GameConfig::Instance().StartupCampaignCards) {
    CollectCard(card.staticCardId, card.number, card.star, card.level);
  }
}

void BOMilitaryCollection::CollectCard(int64_t staticCardId, int number, int star, int level) {
  if (UserCard* owned = _userData.dictCard.Find(staticCardId)) {
    Set(owned->number, CappedSum(owned->number, number));
  } else {
    Set(_userData.dictCard[staticCardId], UserCard(staticCardId, number, star, level));
  }
}

bool BOMilitaryCollection::RemoveCard(int64_t staticCardId, int removeCount) {
  const UserCard* card = GetUserCard(staticCardId);
  // At least one copy must stay: of 5 copies, 4 can be taken but not 5.
  if (!card || removeCount >= card->number) return false;
  Set(_userData.dictCard[staticCardId].number, card->number - removeCount);
  return true;
}

const UserCard* BOMilitaryCollection::GetUserCard(int64_t staticCardId) const {
  const UserCard* card = FindUserCard(staticCardId);
  if (!card) Log::Error("User card null :{}", staticCardId);
  return card;
}

std::vector<const UserCard*> BOMilitaryCollection::GetUserCards() const {
  std::vector<const UserCard*> cards;
  for (const auto& [id, card] : _userData.dictCard) {
    if (card.Card()) cards.push_back(&card);
  }
  return cards;
}

bool BOMilitaryCollection::CanUpLevel(int64_t staticCardId) const {
  const UserCard* card = FindUserCard(staticCardId);
  // Each star allows ten levels, so a 2-star card stops at level 20 until its star rises.
  return card && card->level < GetMaxCardLevel(card->star);
}

bool BOMilitaryCollection::CanUpStar(int64_t staticCardId) const {
  const UserCard* card = FindUserCard(staticCardId);
  return card && card->star < MAX_STAR;
}

void BOMilitaryCollection::UpCardLevel(int64_t staticCardId) {
  if (CanUpLevel(staticCardId)) Upgrade(staticCardId, &UserCard::level, EventID::USER_CARD_LEVEL_UP);
}

void BOMilitaryCollection::UpCardStar(int64_t staticCardId) {
  if (CanUpStar(staticCardId)) Upgrade(staticCardId, &UserCard::star, EventID::USER_CARD_STAR_UP);
}

void BOMilitaryCollection::Upgrade(int64_t staticCardId, int UserCard::*rank, EventID event) {
  GameAnalytics::Report(AnalyticsEvents::kLevelUp);
  // The callers have tested CanUp*, so the card exists; indexing an absent id would add an entry.
  // The event follows the raise, so that listeners read the new value.
  ++(_userData.dictCard[staticCardId].*rank);
  SetDirty();
  EventDispatcherExtension::PostEvent(event, staticCardId);
}

std::vector<AnyBox> BOMilitaryCollection::GetRequireResourceUpLevel(UnitCardId, Rarity rarity, int curLevel) {
  const int grade = static_cast<int>(rarity) + 1;
  // The formula would give 0 medals at level 1, hence the fixed 500. With grade 2, level 3 costs
  // 4000 medals and 30 woods.
  return {ConsumableBoxData(ConsumableType::MEDAL, curLevel == 1 ? 500 : grade * (curLevel - 1) * 1000),
          ConsumableBoxData(ConsumableType::WOODS, 5 * grade * curLevel)};
}

std::vector<AnyBox> BOMilitaryCollection::GetRequireResourceUpStar(UnitCardId unitCardId, Rarity rarity, int curStar) {
  const int gold = curStar * Extentions::Fib(static_cast<int>(rarity) + curStar + 1) * 1000;
  // The copies double with each star: 1, 2, 4 and 8 for stars 1 to 4.
  return {ConsumableBoxData(ConsumableType::GOLD, gold), CardBoxData(unitCardId, (1 << curStar) / 2)};
}
