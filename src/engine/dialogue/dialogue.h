#pragma once

#include "engine/core/signal.h"
#include "engine/dialogue/conversation.h"

// Runs conversations, one at a time, in a copy of Prefabs/UI/DialogueBox. One that is still open when
// its scene goes is dropped without having ended.
namespace Dialogue {

// While another is running it waits its turn. One that is already running or waiting is not started again.
void Start(const Conversation& conversation);
bool IsRunning();
// Called with the conversation that the player has just finished.
Signal<const Conversation&>& OnEnded();

}  // namespace Dialogue
