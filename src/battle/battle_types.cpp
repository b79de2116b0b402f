#include "battle/battle_types.h"

void AddBattleTypes([[maybe_unused]] Types& types) {}
