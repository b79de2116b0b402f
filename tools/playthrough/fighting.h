#pragma once

#include "playthrough/player.h"

enum class Effort { Full, NoCards };

// Plays the battle that is on its way, notes it in the diary, and leaves its result. True for a win.
bool Fight(Player& player, Effort effort = Effort::Full);
