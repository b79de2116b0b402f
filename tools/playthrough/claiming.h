#pragma once

#include "playthrough/getting_around.h"

// On the chapter's map. Answers how many of its chests have been claimed, now or before.
int ClaimChapterChests(Player& player, int chapter);

// In the lobby.
void ClaimMissions(Player& player);
void ClaimIdleRewards(Player& player);
void ClaimChallengeReward(Player& player, const Stage& stage);
