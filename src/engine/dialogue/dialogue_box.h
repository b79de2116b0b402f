#pragma once

#include <deque>
#include <vector>

#include "engine/dialogue/conversation.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// Shows conversations a line at a time, and removes itself after the last. A tap anywhere goes on,
// except from a line with options, where one must be chosen. The game reaches it through Dialogue.
class DialogueBox : public Component {
 public:
  void Enqueue(const Conversation& conversation);

 private:
  void OnCreate() override;
  void GoTo(const Conversation::Line* line);
  void ShowOptions();
  void Finish();

  Ref<Button> screenButton;
  Ref<Image> portrait;
  Ref<Object> namePlate;
  Ref<Text> speaker;
  Ref<Text> words;
  Ref<Object> moreMark;
  // Inactive; its copies go beside it.
  Ref<Button> optionTemplate;

  // The first is on screen.
  std::deque<const Conversation*> queue_;
  const Conversation::Line* line_ = nullptr;
  std::vector<Ref<Object>> options_;

  FIELDS(DialogueBox, screenButton, portrait, namePlate, speaker, words, moreMark, optionTemplate)
};
