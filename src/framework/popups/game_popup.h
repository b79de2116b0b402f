#pragma once

#include "engine/core/signal.h"

// The hooks that a screen or popup calls as it opens and closes. Its sounds hang on them.
class IGamePopup {
 public:
  virtual ~IGamePopup() = default;

  void PopupOpen() const { OnOpen(); }
  void PopupClose() const { OnClose(); }

  Signal<> OnOpen;
  Signal<> OnClose;
};
