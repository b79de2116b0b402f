#pragma once

#include "engine/content/types.h"

// The legend tower's screen.
void AddTowerTypes(Types& types);
