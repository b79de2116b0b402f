/*
 * Lets the lobby register the idle rewards' types in one call.
 */
#pragma once

#include "engine/content/types.h"

void AddIdleTypes(Types& types);
