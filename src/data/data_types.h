/*
 * Declares the call that registers the game's data types and table rules.
 */
#pragma once

#include "engine/content/types.h"

void AddDataTypes(Types& types);
