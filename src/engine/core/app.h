#pragma once

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/paths.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"

// Everything that a run takes from the world outside. With the same options and input it repeats exactly.
struct RunOptions {
  std::string dataDir;
  std::string assetsDir = Paths::AssetsDir();
  uint64_t seed = 1;
  UtcTime now{};
  Cell screenSize{720, 1280};
  // The player's language as an ISO 639-1 code.
  std::string systemLanguage = "en";
  Log::Level echoLogFrom = Log::Level::Info;
};

// The running application.
namespace App {

const RunOptions& Options();
void SetOptions(RunOptions options);

// Called when the game goes to the background and when it quits: the last moment that is sure to come.
Signal<>& OnSuspend();
// Called last in every frame, once its scene changes are done: what the frame did is then all there is to see.
Signal<>& OnFrameEnd();

}  // namespace App

// The portrait area that the game is drawn in. Screen points are pixels from its bottom left.
namespace Screen {

Vec2 Size();
void SetSize(Cell pixels);
// No window has a notch, so this is all of it.
inline Bounds SafeArea() { return {{}, Size()}; }

}  // namespace Screen
