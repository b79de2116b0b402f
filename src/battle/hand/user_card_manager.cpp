/*
 * Deals the hand at random from the deck, which playing a card does not shrink. RandomACard
 * chooses each card, and DrawCard() moves the preview into the hand without replacing it, so the
 * caller draws a new preview next.
 */
#include "battle/hand/user_card_manager.h"

#include "data/game_data.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/util/extentions.h"

void UserCardManager::Init(std::vector<UserCard> deck, Ref<IStaminaHandler> handler) {
  userCards = std::move(deck);
  staminaHandler = handler;
  cardsInHand.clear();
}

const UserCard* UserCardManager::ContainCard(int64_t id) const {
  const auto found = std::ranges::find(userCards, id, &UserCard::staticCardId);
  return found == userCards.end() ? nullptr : &*found;
}

const UnitCardData* UserCardManager::RandomACard() const {
  Cards playable;
  for (const UserCard& owned : userCards) {
    // Compares with the cap, not the current stamina: at a cap of 10, a card costing 10 can be
    // drawn while the bar is empty.
    if (owned.Card() && owned.CostStamina() <= staminaHandler->LimitStamina()) playable.push_back(owned.Card());
  }
  return playable.empty() ? nullptr : Extentions::GetRandomElement(playable);
}

ICardHandler::Cards UserCardManager::DrawCard(int number) const {
  Cards drawn;
  for (int i = 0; i < number; ++i) drawn.push_back(RandomACard());
  return drawn;
}

const UnitCardData* UserCardManager::DrawCard() {
  if (std::ssize(cardsInHand) >= maxCardInHand || !previewCard) return nullptr;
  cardsInHand.push_back(previewCard);
  return lastestDrawCard = previewCard;
}

bool UserCardManager::SelectCard(int64_t cardId) {
  const UnitCardData* card = GameData::StaticData().CardData.GetUnit(cardId);
  // Cards are compared by address, so the hand must hold the static data's own objects.
  if (!card || std::ranges::count(cardsInHand, card) == 0) return false;
  selectedCard = card;
  return true;
}

std::optional<int64_t> UserCardManager::ReleaseCard() {
  const auto held = std::ranges::find(cardsInHand, selectedCard);
  if (!selectedCard || held == cardsInHand.end()) return std::nullopt;
  const int64_t cardId = std::exchange(selectedCard, nullptr)->id;
  // Erases one slot, so a second copy of the same card stays in the hand.
  cardsInHand.erase(held);
  TutorialController::Instance().Next();
  return cardId;
}
