#pragma once

#include "playthrough/player.h"

// Buys every star that it can for the deck, and then levels for the deck and the hero, always for whichever lags.
void Upgrade(Player& player);
