#pragma once

#include "engine/content/types.h"

// The shop's screen and wares, and the black market.
void AddShopTypes(Types& types);
