/*
 * Short ways for tests to reach the player's records and consumables.
 */
#pragma once

#include "data/game_data.h"

inline UserData& Records() { return GameData::UserData(); }
inline int Count(ConsumableType type) { return Records().BOConsumable.GetCount(type); }
