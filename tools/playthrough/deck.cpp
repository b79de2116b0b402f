/*
 * Chooses the cards the player wants to fight with, and swaps cards on the card screen until the
 * deck holds them. FavouriteCards ranks the collection afresh at each call, so the choice follows
 * upgrades and new finds. ArrangeDeck compares that list with the equipped team, opens cards
 * through OpenCard, and checks the result against the records.
 */
#include "playthrough/deck.h"

#include <algorithm>
#include <span>

#include "data/formulas/unit_stats_helper.h"
#include "lobby/cards/card_lists.h"
#include "lobby/cards/element_unit_card.h"
#include "playthrough/getting_around.h"

namespace {

constexpr size_t kDeckSize = 8;
constexpr size_t kOldHands = 3;

// The same base of 100 is used for every card, so only level and star count and not the card's own
// strength.
int Growth(const UserCard* card) { return UnitStatsHelper::UnitCalculateHp(100, card->level, card->star); }
std::pair<Rarity, int> Splendour(const UserCard* card) { return {card->Card()->rarity, Growth(card)}; }

bool IsInDeck(const UserCard* card) { return Player::Records().BOCampaignTeam.IsEquipped(card->staticCardId); }

}  // namespace

std::vector<const UserCard*> FavouriteCards() {
  std::vector<const UserCard*> cards = Player::Records().BOMilitaryCollection.GetUserCards();
  std::ranges::stable_sort(cards, std::greater(), Growth);
  // The first three keep their places. The rest go by rarity, and by growth within one rarity.
  // With fewer than three cards the span is empty and nothing moves.
  std::ranges::stable_sort(std::span(cards).subspan(std::min(cards.size(), kOldHands)), std::greater(), Splendour);
  cards.resize(std::min(cards.size(), kDeckSize));
  return cards;
}

void OpenCard(Player& player, const UserCard& card) {
  Ref<ElementUnitCard> tile;
  // The search is repeated until the tile exists, as the screen may still be filling.
  player.Await("the tile of " + card.Card()->cardName, [&] {
    for (const auto& other : FindFirst<UserCardsUI>()->Owner().GetAllInChildren<ElementUnitCard>()) {
      if (other->Data() == card.Card()) tile = other;
    }
    return static_cast<bool>(tile);
  });
  player.Press(tile->Owner());
}

void ArrangeDeck(Player& player) {
  const std::vector<const UserCard*> wanted = FavouriteCards();
  // With no cards wanted, all_of is true and the screen is not opened.
  if (!Player::Records().BOProfile.IsUnlockCardManager() || std::ranges::all_of(wanted, IsInDeck)) return;

  OpenScreen(player, Tab::Cards);
  // Unwanted cards leave first, so that the wanted ones find free slots.
  for (const UserCard* card : Player::Records().BOCampaignTeam.GetTeam()) {
    if (std::ranges::find(wanted, card) != wanted.end()) continue;
    OpenCard(player, *card);
    player.Press("PreviewCardUI._btnUnEquip");
  }
  for (const UserCard* card : wanted) {
    if (IsInDeck(card)) continue;
    OpenCard(player, *card);
    player.Press("PreviewCardUI._btnEquip");
  }
  player.Settle();
  Require(std::ranges::all_of(wanted, IsInDeck), "the deck did not keep the cards that were put in it");
}
