#pragma once

#include "framework/core/singleton.h"

// Brings progress to the disk: every few seconds, when the game goes to the background and when it quits.
// It alone commits the store, and only after saving every dirty record, so the disk holds one moment.
class GameSaver : public Singleton<GameSaver> {
 public:
  // Saves now. Call it between operations, never between a payment and what it buys.
  static void ForceSave();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // Game seconds.
  float timeInterval = 3;
  float lastTimeSaved = 0;

  FIELDS(GameSaver, timeInterval, kInspectOnly, lastTimeSaved)
};
