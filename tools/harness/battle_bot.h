#pragma once

#include "harness/harness.h"

// Plays a battle with real drags and taps, as a beginner would: the dearest card that it can afford,
// straight up the road, and never a level or a reroll.
class BattleBot {
 public:
  explicit BattleBot(Harness& harness) : game(harness) {}

  // False when no card is affordable.
  bool PlayACard();
  // Plays until the battle has finished, following its tutorials. False when the time, in real seconds,
  // ran out first. The result is up to the caller: its OK button shows two seconds later.
  [[nodiscard]] bool PlayToTheEnd(double limitSeconds = 300);

  // Seconds between two moves.
  double thinkingTime = 1;

 private:
  // The tutorial's box has to be tapped before the battle goes on.
  void TapAidBox();

  Harness& game;
  int cardsPlayed = 0;
};
