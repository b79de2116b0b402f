/*
 * Adds the component types of the arena list to Types.
 */
#include "lobby/arena/arena_types.h"

#include "lobby/arena/arena_manager_panel.h"
#include "lobby/arena/element_arena.h"

void AddArenaTypes(Types& types) { types.Add<ArenaManagerPanel, ArenaStoring, ElementArena, ArenaUI>(); }
