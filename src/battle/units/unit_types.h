#pragma once

#include "engine/content/types.h"

// Everything that a unit's template is made of, and the rule that each kind of unit is complete.
void AddUnitTypes(Types& types);
