#include "lobby/lobby_types.h"

#include "lobby/hub/hub_types.h"
#include "lobby/idle/idle_types.h"
#include "lobby/missions/mission_types.h"

void AddLobbyTypes(Types& types) {
  AddHubTypes(types);
  AddIdleTypes(types);
  AddMissionTypes(types);
}
