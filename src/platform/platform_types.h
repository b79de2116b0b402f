/*
 * Declares the function that adds the platform's screens to a registry.
 */
#pragma once

#include "engine/content/types.h"

void AddPlatformTypes(Types& types);
