/*
 * Plays conversations as a player would, by tapping the texts on the screen, and checks which
 * lines appear and which conversations report an end. Prepare provides the conversations and
 * subscribes a listener that adds finished ones to ended. Tap finds a text by its words, queues a
 * press and a release at its place and runs frames, so a test reads as a list of taps.
 */
#include "engine/dialogue/dialogue.h"

#include "engine/content/assets.h"
#include "engine/content/findings.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DialogueTest : public EngineTest {
 protected:
  void Prepare() override {
    Documents::Provide("Scenes/Empty.yaml", "children: []");
    // An option leads to the line with the given id, or finishes the talk with "end". Board
    // therefore jumps over "Skipped" to the line aboard, whose own speaker replaces the Ferryman.
    Documents::Provide("Data/Test/Talks.yaml", R"(
- name: Ferry
  Conversation:
    speaker: Ferryman
    lines:
      - Hello
      - {text: Cross, options: {Stay: end, Board: aboard}}
      - Skipped
      - {id: aboard, speaker: Cat, text: Meow}
- {name: Short, Conversation: {lines: [Bye]}}
- {name: Endless, Conversation: {lines: [{id: top, text: Again, next: top}]}}
- {name: Lost, Conversation: {lines: [{text: Where, next: nowhere}]}}
)");
    Object& listener = Object::Create("Listener");
    // The listener has to survive the scene change in the second test, or an end reported during
    // it would go unnoticed.
    listener.KeepAcrossScenes();
    Dialogue::OnEnded().Add(&listener, [this](const Conversation& talk) { ended.emplace_back(talk.Name()); });
  }

  // Load gives null for an unknown name, so the name must be one of those provided above.
  static const Conversation& Talk(const std::string& name) { return *Assets::Load<Conversation>("Data/Test/" + name); }

  static std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const auto& text : FindAll<Text>()) texts.push_back(text->PlainText());
    return texts;
  }

  void Tap(std::string_view shown) {
    // Lets changes made since the last frame take effect before the texts are searched.
    Frames();
    for (const auto& text : FindAll<Text>()) {
      if (text->PlainText() != shown) continue;
      Input::QueueDown(text->Position());
      Input::QueueUp(text->Position());
      return Frames(2);
    }
    FAIL() << shown << " is not shown";
  }

  std::vector<std::string> ended;
};

TEST_F(DialogueTest, TapsFollowTheLinesAndTheChosenAnswer) {
  Dialogue::Start(Talk("Ferry"));
  EXPECT_THAT(Shown(), ElementsAre("Ferryman", "Hello"));
  Tap("Hello");
  // A line with options does not go on when it is tapped itself; it stays until an answer is
  // chosen.
  Tap("Cross");
  EXPECT_THAT(Shown(), ElementsAre("Ferryman", "Cross", "Stay", "Board"));
  Tap("Board");
  EXPECT_THAT(Shown(), ElementsAre("Cat", "Meow"));
  EXPECT_TRUE(Dialogue::IsRunning());
  Tap("Meow");
  EXPECT_FALSE(Dialogue::IsRunning());
  EXPECT_THAT(Shown(), testing::IsEmpty());
  EXPECT_THAT(ended, ElementsAre("Ferry"));
}

TEST_F(DialogueTest, ConversationsTakeTurnsAndGoWithTheirScene) {
  // The second Ferry is dropped, as the same talk is already there: after Stay and Bye nothing is
  // left running. The Short cut off later by the scene change adds no further entry to ended.
  for (const char* name : {"Ferry", "Short", "Ferry"}) Dialogue::Start(Talk(name));
  for (const char* text : {"Hello", "Stay", "Bye"}) Tap(text);
  EXPECT_FALSE(Dialogue::IsRunning());

  Dialogue::Start(Talk("Short"));
  engine->LoadScene("Empty");
  EXPECT_FALSE(Dialogue::IsRunning());
  EXPECT_THAT(ended, ElementsAre("Ferry", "Short"));
}

TEST_F(DialogueTest, FaultyConversationsAreReported) {
  Findings findings;
  Talk("Endless").Check(findings);
  EXPECT_THAT(findings.Lines(), ElementsAre(HasSubstr("can never end"), HasSubstr("no term 'Again'")));
  // The text in Prepare opens with a line break, which counts as its first line and puts Lost at
  // 12. Adding lines above it changes this number.
  EXPECT_THAT([] { Talk("Lost"); }, testing::ThrowsMessage<ContentError>(HasSubstr("Talks.yaml:12: no line has")));
}

}  // namespace
