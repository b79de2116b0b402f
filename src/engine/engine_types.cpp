#include "engine/engine_types.h"

#include "engine/audio/audio_source.h"
#include "engine/words/terms.h"

void AddEngineTypes(Types& types) {
  // Drawing.

  // Animation.

  // UI.

  // Triggers and navigation.

  // Sound.
  types.Add<AudioSource>();

  // Words and dialogue.
  types.rules.push_back(CheckTerms);
}
