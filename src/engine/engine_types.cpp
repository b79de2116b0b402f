#include "engine/engine_types.h"

void AddEngineTypes([[maybe_unused]] Types& types) {
  // Drawing.

  // Animation.

  // UI.

  // Triggers and navigation.

  // Sound.

  // Words and dialogue.
}
