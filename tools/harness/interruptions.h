#pragma once

class Harness;

// What comes between a player and the map, the lobby or the battle, and the taps that get past it.
namespace Interruptions {

// By a screen, a popup, a tutorial or the cover of a scene change.
bool IsCovered();
// An alert, or the enemy preview: the player has a choice to make.
bool IsAsking();

// One tap towards the end of an ad, a conversation, a reward or a tutorial. False when none of them is ready for one.
bool TapAwayOne(Harness& game);
// Closes the topmost screen, unless something of the above is on it. A question is left to the caller.
void CloseAScreen(Harness& game);

}  // namespace Interruptions
