#pragma once

#include "engine/store/prefs.h"
#include "framework/core/singleton.h"

// Brings progress to the disk: every few seconds, at the end of a frame that showed the player something earned,
// when the game goes to the background and when it quits. It alone commits the store, and only after saving every
// dirty record, so the disk holds one moment. It tells the player what was set aside at the start, and when saving
// fails and works again.
class GameSaver : public Singleton<GameSaver> {
 public:
  // Saves now. Call it between operations, never between a payment and what it buys.
  static void ForceSave();
  // Saves once this frame is over, with whatever else it changed: call it where the player is shown what they earned,
  // bought, levelled or were credited, so that a game killed a moment later keeps it with what it cost. Many calls
  // in one frame make one commit.
  static void SaveAtEndOfFrame();
  // Whether a save waits for the end of this frame.
  static bool IsSaveDue();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  // Tells the player of a failure, now and then while it lasts, and of the first success after it.
  void Heed(Prefs::Fault now);

  // Real seconds, whatever holds or slows the game.
  float timeInterval = 3;
  float lastTimeSaved = 0;
  // Game seconds. While saving fails, the player is told again after this, or at once when the reason changes.
  float retellInterval = 60;
  float faultToldAt = 0;
  Prefs::Fault fault = Prefs::Fault::None;
  bool isSaveDue = false;

  FIELDS(GameSaver, timeInterval, retellInterval, kInspectOnly, lastTimeSaved, faultToldAt)
};
