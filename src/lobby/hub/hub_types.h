#pragma once

#include "engine/content/types.h"

// The lobby's main view, and the header and popups that it shares with the maps.
void AddHubTypes(Types& types);
