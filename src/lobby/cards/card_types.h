/*
 * Declares the function that adds the card screens' component types.
 */
#pragma once

#include "engine/content/types.h"

void AddCardTypes(Types& types);
