#pragma once

#include <cstdint>

#include "engine/content/fields.h"

struct UnitCardData;

// A card that the player owns.
struct UserCard {
  UserCard() = default;
  UserCard(int64_t cardId, int copies, int stars, int cardLevel)
      : staticCardId(cardId), star(stars), number(copies), level(cardLevel) {}

  // The card's id in the card table.
  int64_t staticCardId = 0;
  int star = 1;
  // Copies, the card itself included.
  int number = 1;
  int level = 1;

  // The spare copies, which can pay for a star.
  int NumberEnhance() const { return number - 1; }
  // Its entry in the card table. Null only for a saved card that the table lacks; no deck and no list
  // of the collection hands one of those out.
  const UnitCardData* Card() const;
  int CostStamina() const;

  FIELDS(UserCard, staticCardId, star, number, level)
};
