#pragma once

#include "playthrough/player.h"

// Takes what is free, buys the market's wood and its copies of the deck's cards, and shares the gems between
// the best chest and medals.
void Shop(Player& player);
