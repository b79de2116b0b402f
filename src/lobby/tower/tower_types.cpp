/*
 * Registers the tower popup together with its reward list and the list's element.
 */
#include "lobby/tower/tower_types.h"

#include "lobby/tower/legend_tower_popup.h"

void AddTowerTypes(Types& types) { types.Add<LegendTowerPopup, LegendTowerRewardPanel, LegendTowerRewardElement>(); }
