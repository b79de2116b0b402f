/*
 * Declares the one call that adds the battle's types.
 */
#pragma once

#include "engine/content/types.h"

void AddBattleTypes(Types& types);
