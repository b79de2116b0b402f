#pragma once

#include "campaign/map/map_grid.h"

// Puts an object under `parent` for each cell of each mark. An entry names its template in Prefabs/Map and
// sets the fields of that template's components, whichever has them, without their leading underscore:
//   c: {is: Chest, currency: {GOLD: 200, WOODS: 5}, cards: {Soldier_Archer: 2}}
// An object is named after its mark, and its id is made of the chapter and the mark. A template tagged Guard
// is widened to close the passage that it stands in. A portal's two cells are its ends, a railway's its slots.
// docs/maps.md has the rest.
void WriteObjects(Node& parent, const MapGrid& grid, int chapter, const Node& entries);
