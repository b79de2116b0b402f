#pragma once

#include <optional>
#include <vector>

#include "engine/window/window.h"
#include "harness/harness.h"
#include "support/scratch_folder.h"

// In milliseconds, sorted.
struct FrameTimes {
  double Percentile(size_t percent) const { return ms.at(std::min(ms.size() * percent / 100, ms.size() - 1)); }

  std::vector<double> ms;
};

// What a TimedGame needs before its game starts and until it has ended.
struct BenchSetting {
  ScratchFolder dataFolder;
  std::optional<Window> window;
};

// A new save at the title, with every lock open, no tutorials and a stopwatch on each frame.
class TimedGame : private BenchSetting, public Harness {
 public:
  // `drawn`: in a real window of 720 × 1280.
  explicit TimedGame(bool drawn);

  // The frames that `play` runs. Throws if the game has caught an exception.
  FrameTimes TimeOf(const Action& play);

  // Skips the drawing of all but one frame in so many, to get somewhere fast.
  int drawEvery = 1;

 private:
  void RunFrame(Engine& engine, double seconds) override;

  FrameTimes times_;
};

// The longest lists that a player can have, and their largest saved record.
void OwnEverySoldier();
