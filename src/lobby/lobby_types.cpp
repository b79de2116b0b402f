#include "lobby/lobby_types.h"

#include "lobby/hub/hub_types.h"

void AddLobbyTypes(Types& types) { AddHubTypes(types); }
