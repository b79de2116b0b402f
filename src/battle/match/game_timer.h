#pragma once

#include "framework/core/singleton.h"

// Announces each whole second and minute of game time on the bus, for the whole run. It makes at most
// one announcement of each kind a frame, so one that starts late catches up gradually.
class GameTimer : public Singleton<GameTimer> {
 private:
  void OnCreate() override { PersistAsOnlyInstance(); }
  void OnUpdate() override;

  int secondsPass = 0;
  int minPass = 0;

  FIELDS(GameTimer, kInspectOnly, secondsPass, minPass)
};
