/*
 * Passes one type registry through each lobby area in turn, so that a single call covers them all.
 * A new area has to be added here too.
 */
#include "lobby/lobby_types.h"

#include "lobby/altar/altar_types.h"
#include "lobby/arena/arena_types.h"
#include "lobby/cards/card_types.h"
#include "lobby/hub/hub_types.h"
#include "lobby/idle/idle_types.h"
#include "lobby/missions/mission_types.h"
#include "lobby/shop/shop_types.h"
#include "lobby/tower/tower_types.h"

void AddLobbyTypes(Types& types) {
  AddAltarTypes(types);
  AddCardTypes(types);
  AddHubTypes(types);
  AddIdleTypes(types);
  AddMissionTypes(types);
  AddShopTypes(types);
  AddTowerTypes(types);
  AddArenaTypes(types);
}
