/*
 * A card reaches the hand in two ways: as the preview, which DrawPreviewCard picks and DrawCard()
 * adds, or through RerollCards, which fills every slot at once.
 */
#pragma once

#include "battle/hand/card_handler.h"
#include "engine/core/component.h"

// Every draw is from the whole deck, less the cards that cost more than the stamina's cap.
class UserCardManager : public Component, public ICardHandler {
 public:
  // Must come before the first draw, which reads the stamina's cap through the handler.
  void Init(std::vector<UserCard> deck, Ref<IStaminaHandler> handler) override;

  const Cards& CurrCards() const override { return cardsInHand; }
  const UnitCardData* SelectedCard() const override { return selectedCard; }
  const UnitCardData* PreviewCard() const override { return previewCard; }
  const UnitCardData* LastestDrawCard() const override { return lastestDrawCard; }
  // The pointer leads into `userCards`, so it holds only until the next Init.
  const UserCard* ContainCard(int64_t id) const override;

  const UnitCardData* DrawCard() override;
  // So many random cards, which leaves the hand alone.
  Cards DrawCard(int number) const;
  const UnitCardData* DrawPreviewCard() override { return previewCard = RandomACard(); }
  // Assigned in place, so a reference from CurrCards shows the new hand too.
  const Cards& RerollCards() override { return cardsInHand = DrawCard(maxCardInHand); }

  bool SelectCard(int64_t cardId) override;
  void CancelCard() override { selectedCard = nullptr; }
  std::optional<int64_t> ReleaseCard() override;

 private:
  const UnitCardData* RandomACard() const;

  std::vector<UserCard> userCards;
  Cards cardsInHand;
  // DrawCard() refuses at this size: with 4 cards held, a fifth is not added.
  int maxCardInHand = 4;
  const UnitCardData* previewCard = nullptr;
  const UnitCardData* selectedCard = nullptr;
  const UnitCardData* lastestDrawCard = nullptr;
  Ref<IStaminaHandler> staminaHandler;

  FIELDS(UserCardManager, maxCardInHand, kInspectOnly, cardsInHand, previewCard, selectedCard, lastestDrawCard)
};
