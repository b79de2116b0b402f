/*
 * Declares the call that registers the engine's components and content rules.
 */
#pragma once

#include "engine/content/types.h"

void AddEngineTypes(Types& types);
