/*
 * Declares the call that adds the framework's types to a registry.
 */
#pragma once

#include "engine/content/types.h"

void AddFrameworkTypes(Types& types);
