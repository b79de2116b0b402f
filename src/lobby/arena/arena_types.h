#pragma once

#include "engine/content/types.h"

// The list of beaten arenas.
void AddArenaTypes(Types& types);
