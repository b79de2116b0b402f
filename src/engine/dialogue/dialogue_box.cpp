/*
 * Plays queued conversations line by line. A tap or a chosen option calls GoTo with the line that
 * follows. A null line leads to Finish, which starts the next conversation or destroys the box.
 */
#include "engine/dialogue/dialogue_box.h"

#include "engine/dialogue/dialogue.h"

void DialogueBox::Enqueue(const Conversation& conversation) {
  if (std::ranges::find(queue_, &conversation) != queue_.end()) return;
  queue_.push_back(&conversation);
  // Only the first in the queue starts here; later ones wait for Finish.
  if (queue_.size() == 1) GoTo(&conversation.FirstLine());
}

void DialogueBox::OnCreate() {
  screenButton->onClick.Add(this, [this] {
    if (line_ && line_->options.empty()) GoTo(line_->next);
  });
}

void DialogueBox::GoTo(const Conversation::Line* line) {
  line_ = line;
  if (!line) return Finish();
  portrait->SetSprite(line->portrait);
  namePlate->SetActive(!line->speaker.empty());
  speaker->SetTerm(line->speaker);
  words->SetTerm(line->text);
  moreMark->SetActive(line->options.empty());
  ShowOptions();
}

void DialogueBox::ShowOptions() {
  // Runs for a line without options too, which clears the buttons of the line before.
  for (const Ref<Object>& old : std::exchange(options_, {})) {
    old->SetActive(false);
    old->Destroy();
  }
  for (const Conversation::Option& option : line_->options) {
    Button& button = Instantiate(*optionTemplate, optionTemplate->Owner().Parent());
    button.Owner().SetActive(true);
    button.Owner().GetInChildren<Text>()->SetTerm(option.text);
    button.onClick.Add(this, [this, next = option.next] { GoTo(next); });
    options_.emplace_back(&button.Owner());
  }
}

void DialogueBox::Finish() {
  // Taken before the pop, as the listeners are told of it after the queue has moved on.
  const Conversation& ended = *queue_.front();
  queue_.pop_front();
  if (queue_.empty()) {
    Owner().SetActive(false);
    Owner().Destroy();
  } else {
    GoTo(&queue_.front()->FirstLine());
  }
  // Last, so that a listener finds the conversation over and may start another.
  Dialogue::OnEnded()(ended);
}
