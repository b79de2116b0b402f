#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "harness/harness.h"

// What a trial starts from.
struct Setup {
  uint64_t seed = 1;
  // A data folder whose save is copied, and never changed.
  std::string from;
  // Without one: 1 for a new player, or else the chapter that a well-off player has reached.
  int chapter = 1;

  // Puts the save into an empty folder, and gives the options for playing it.
  RunOptions WriteSave(const std::string& dataDir) const;
};

// Each prints what it did, and answers false when it found a fault.

// Thrown before a trial has tried anything, when the save that it was given cannot start it.
struct CannotStart : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Random play for so many seconds of game time. A failure leaves its picture in `shotFile`, if that is given.
bool PlayTrial(const Setup& setup, double seconds, const std::string& shotFile);
// Kills a game that is claiming, buying and upgrading. Its save must hold a moment that the game was in. A new
// player's save cannot start it.
bool KillTrial(const Setup& setup, int kills);
// Spoils each stored value in turn (the cases whose names hold `only`), then goes on the tour.
bool SpoilTrial(const Setup& setup, const std::string& only);
// The same with each asset file in turn taken away.
bool MissingAssetTrial(const Setup& setup, const std::string& only);

// Runs `work` in a process of its own, and gives its id. An exception is printed, and is exit status 1.
int Fork(const Action& work);
// False unless the process ended with status 0.
bool Succeeds(int process);

// Runs the cases whose names hold `only`, each in its own process, and prints those that fail.
using Cases = std::vector<std::pair<std::string, Action>>;
bool RunCases(const Cases& cases, const std::string& only);
