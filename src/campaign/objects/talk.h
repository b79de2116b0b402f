#pragma once

#include "engine/core/component.h"
#include "engine/dialogue/dialogue.h"

// Starts the conversation, and calls `then` once, at the end of that one and no other; at once without one.
// A speaker waits for one conversation at a time.
inline void Talk(const Component& speaker, const Conversation* conversation, Action then) {
  Dialogue::OnEnded().Remove(&speaker);
  if (!conversation) return then();
  Dialogue::OnEnded().Add(&speaker, [&speaker, conversation, then](const Conversation& ended) {
    if (&ended != conversation) return;
    Dialogue::OnEnded().Remove(&speaker);
    then();
  });
  Dialogue::Start(*conversation);
}
