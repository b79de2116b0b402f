/*
 * Keeps one dialogue box and the ended signal for the run, and makes a box only when none is
 * running.
 */
#include "engine/dialogue/dialogue.h"

#include "engine/content/assets.h"
#include "engine/core/per_run.h"
#include "engine/dialogue/dialogue_box.h"

namespace {

struct DialogueState {
  Ref<DialogueBox> box;
  Signal<const Conversation&> onEnded;
};

}  // namespace

void Dialogue::Start(const Conversation& conversation) {
  Ref<DialogueBox>& box = PerRun<DialogueState>().box;
  if (!IsRunning()) box = &Instantiate(Assets::Required<DialogueBox>("Prefabs/UI/DialogueBox"));
  box->Enqueue(conversation);
}

bool Dialogue::IsRunning() {
  const Ref<DialogueBox> box = PerRun<DialogueState>().box;
  // A doomed box counts as finished, so a listener's Start makes a new one.
  return box && !box->Owner().IsDoomed();
}

Signal<const Conversation&>& Dialogue::OnEnded() { return PerRun<DialogueState>().onEnded; }
