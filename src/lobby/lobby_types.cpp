#include "lobby/lobby_types.h"

#include "lobby/altar/altar_types.h"
#include "lobby/cards/card_types.h"
#include "lobby/hub/hub_types.h"
#include "lobby/idle/idle_types.h"
#include "lobby/missions/mission_types.h"

void AddLobbyTypes(Types& types) {
  AddAltarTypes(types);
  AddCardTypes(types);
  AddHubTypes(types);
  AddIdleTypes(types);
  AddMissionTypes(types);
}
