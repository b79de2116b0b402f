/*
 * Registers the mission types together with the checks of their tables.
 */
#pragma once

#include "engine/content/types.h"

void AddMissionTypes(Types& types);
