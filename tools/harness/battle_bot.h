#pragma once

#include "harness/harness.h"

// Plays a battle with real drags and taps, as a fair player would: one early stamina level, then the cards
// in the order they were drawn, dropped before the foremost foe. It never rerolls or taps a drop.
class BattleBot {
 public:
  explicit BattleBot(Harness& harness) : game(harness) {}

  // False when it is saving up for its oldest card, or in danger and can afford none.
  bool PlayACard();
  // Plays until the battle has finished, following its tutorials. False when the time, in real seconds,
  // ran out first. The result is up to the caller: its OK button shows two seconds later.
  [[nodiscard]] bool PlayToTheEnd(double limitSeconds = 300);

  // Seconds between two moves.
  double thinkingTime = 1;

 private:
  bool BuyALevel();
  // The tutorial's box has to be tapped before the battle goes on.
  void TapAidBox();

  Harness& game;
  int cardsPlayed = 0;
};
