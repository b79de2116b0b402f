/*
 * Finds an owned card's table entry; a card that the table lacks costs 0 stamina.
 */
#include "data/cards/user_card.h"

#include "data/game_data.h"

const UnitCardData* UserCard::Card() const { return GameData::StaticData().CardData.GetUnit(staticCardId); }

int UserCard::CostStamina() const {
  const UnitCardData* card = Card();
  return card ? card->costStamina : 0;
}
