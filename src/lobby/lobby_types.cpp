#include "lobby/lobby_types.h"

void AddLobbyTypes([[maybe_unused]] Types& types) {}
