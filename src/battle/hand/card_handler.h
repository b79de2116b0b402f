#pragma once

#include <optional>
#include <vector>

#include "battle/stamina/stamina_handler.h"
#include "data/cards/card_data.h"
#include "data/cards/user_card.h"

// The player's hand, and the card that comes next. Any card that it gives may be null.
class ICardHandler {
 public:
  using Cards = std::vector<const UnitCardData*>;

  virtual ~ICardHandler() = default;

  // Takes the deck. It deals nothing.
  virtual void Init(std::vector<UserCard> userCards, Ref<IStaminaHandler> handler) = 0;

  virtual const Cards& CurrCards() const = 0;
  virtual const UnitCardData* SelectedCard() const = 0;
  virtual const UnitCardData* PreviewCard() const = 0;
  virtual const UnitCardData* LastestDrawCard() const = 0;
  // The deck's entry for a card, or null.
  virtual const UserCard* ContainCard(int64_t id) const = 0;

  // Adds the preview card to the hand, if there is room.
  virtual const UnitCardData* DrawCard() = 0;
  virtual const UnitCardData* DrawPreviewCard() = 0;
  // A whole new hand. The preview and the selection stay.
  virtual const Cards& RerollCards() = 0;

  // False for a card that is not in the hand.
  virtual bool SelectCard(int64_t cardId) = 0;
  virtual void CancelCard() = 0;
  // Takes the selected card out of the hand, and gives its id.
  virtual std::optional<int64_t> ReleaseCard() = 0;
};
