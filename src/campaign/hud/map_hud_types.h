/*
 * Lets a caller register the map HUD's components without including their headers.
 */
#pragma once

#include "engine/content/types.h"

void AddMapHudTypes(Types& types);
