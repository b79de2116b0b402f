/*
 * Declares the function that adds the altar's component types.
 */
#pragma once

#include "engine/content/types.h"

void AddAltarTypes(Types& types);
