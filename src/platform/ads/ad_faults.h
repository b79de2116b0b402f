#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"

// What went wrong, if anything did.
using AdError = std::optional<std::string>;

// House ads hardly ever fail, so tests make them: each member brings about one mishap of a real network.
struct AdFaults {
  static AdFaults& Get();

  AdError consentUpdate;
  AdError formLoad;
  AdError formShow;
  bool noForm = false;
  bool startFails = false;
  bool offline = false;
  AdError load;
  // A load is answered with neither ad nor error.
  bool emptyLoadAnswer = false;
  AdError show;
  bool answerFromThread = false;
};

// Delivers one of the provider's answers: in the next frame, or, if it may leave the main loop and the
// faults ask for it, on another thread.
void SendAdAnswer(Action answer, bool mayLeaveMainLoop);
