/*
 * Declares the one call that registers the types of the lobby's areas.
 */
#pragma once

#include "engine/content/types.h"

void AddLobbyTypes(Types& types);
