/*
 * Adds the deck screen, its lists and tiles, and the card preview to Types.
 */
#include "lobby/cards/card_types.h"

#include "lobby/cards/element_unit_card.h"
#include "lobby/cards/normal_team_manager_ui.h"
#include "lobby/cards/preview_card_ui.h"

void AddCardTypes(Types& types) {
  types.Add<NormalTeamManagerUI, UserCardsUI, EquippedCardsUI, ElementUnitCard, PreviewCardUI>();
}
