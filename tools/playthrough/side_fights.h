#pragma once

#include "playthrough/player.h"

// Both begin in the lobby.

int FloorsInTheTower();
// Claims the chest that waits, and fights on until a loss or that floor. Ends in the lobby.
void ClimbTower(Player& player, int highestFloor);

// Fights the latest arena again, after clearing it for as long as there are tickets. Ends on a map.
void ReplayArena(Player& player);
