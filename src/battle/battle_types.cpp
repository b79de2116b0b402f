#include "battle/battle_types.h"

#include "battle/units/unit_types.h"

void AddBattleTypes(Types& types) { AddUnitTypes(types); }
