#pragma once

#include "playthrough/getting_around.h"

class Explorer;

// The whole game, a stage at a time: when the player fights, spends, turns to the lobby and goes to bed.
class Journey {
 public:
  explicit Journey(Player& person) : player(person) {}

  // The chapters, and then the first of them in each harder mode.
  static std::vector<Stage> Stages();

  // Each prints its row. False when the player has lost one fight so often that they give up.
  [[nodiscard]] bool Play(const Stage& stage);
  [[nodiscard]] bool ClimbToTheTop();

 private:
  bool ClearMap(Explorer& explorer, const Stage& stage);
  void TryWithoutCards(Explorer& explorer);
  // What a person does after so many losses in a row. False is to give up.
  bool Recover(int losses, const Stage& stage);
  void DoTheLobbyRound(int highestFloor);
  void Spend();
  void Sleep();

  Player& player;
  double minutesAtWaking_ = 0;
};
