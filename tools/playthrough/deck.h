#pragma once

#include <vector>

#include "playthrough/player.h"

// The cards that the player wants in the deck: the three that have grown the most, and then the rarest.
std::vector<const UserCard*> FavouriteCards();
// Puts them there. A card found on a map takes the first slot, so this has work to do after each.
void ArrangeDeck(Player& player);
// On the card screen.
void OpenCard(Player& player, const UserCard& card);
