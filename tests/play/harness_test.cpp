/*
 * Tests the text commands of the play harness against a small scene provided in memory. Each test
 * starts the Bench scene anew, sends command lines through Say and compares the JSON replies.
 * Tally is the component that the commands read, write and click. The tests cover good input, bad
 * input that must change nothing, what a second start keeps, and taps that a shield swallows.
 */
#include "engine/content/documents.h"
#include "engine/content/types.h"
#include "engine/draw/text.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "harness/commands.h"
#include "support/play_test.h"

namespace {

// Counts its button's clicks.
class Tally : public Component {
  void OnCreate() override {
    // The Tally on Spare has no button wired, so the reference can be null.
    if (btnAdd) btnAdd->onClick.Add(this, [this] { ++Count_; });
  }

  Ref<Button> btnAdd;
  Ref<Text> tmpTitle;
  std::vector<Ref<Object>> goPages;
  std::vector<float> rates{0.1f};
  Key key = Key::F1;
  int Count_ = 0;

  // The script below reads Count_ both as "Count" and as "_count".
  FIELDS(Tally, btnAdd, tmpTitle, goPages, rates, key, kInspectOnly, Count_)
};

// Spare is inactive, so its Tally is not counted and Tally[1] is an error. Lock has the same
// anchor as Add and comes after it, so it covers the button once its image is enabled. Clipped and
// Away lie outside what can be seen, which is why "texts" lists only the two Adds.
constexpr const char* kScene = R"(
children:
  - {name: Spare, active: false, Tally: {}}
  - name: Over
    Canvas: {order: 1}
    Tally: {btnAdd: Add, tmpTitle: Add, goPages: [Lock, Clipped]}
    children:
      - {name: Add, Rect: {anchor: Top}, Button: {}, Text: {text: <color=red>Add</color>}}
      - {name: Lock, Rect: {anchor: Top}, Image: {fill: 0.25, enabled: false}}
      - {Rect: {}, Clipper: {}, children: [{name: Clipped, position: [100, 0], Rect: {}, Text: {text: Clipped}}]}
      - {position: [900, 0], Rect: {}, Text: {text: Away}}
  - {name: Under, Canvas: {}, children: [{Rect: {}, Text: {text: Add}}]}
)";

class HarnessTest : public PlayTest {
 protected:
  void SetUp() override {
    // Written before the start, so that the run has to find a value that was already stored.
    WritePref("arranged", 7);
    Start("Bench", [] {
      Types::Get().Add<Tally>();
      Documents::Provide("Scenes/Bench.yaml", kScene);
    });
  }

  // Parsing throws on a reply that is not JSON, so even the bytes "\xff\xfe" must be answered with
  // valid JSON.
  Json Say(std::string_view line) { return Json::parse(RunCommand(*this, line)); }
};

TEST_F(HarnessTest, AScriptGetsItsAnswers) {
  // The lines build on each other, so their order matters. Three taps reach the button and Count
  // is 3; then the Lock image is enabled, and the fourth tap succeeds as a command but leaves
  // Count at 3. A whole 5.0 is accepted for the int, while 1.5 is refused in the next test.
  const std::pair<const char*, const char*> script[] = {
      {"scene", R"("Bench")"},
      {"texts", R"(["Add","Add"])"},
      {"tap \"Add\"", "null"},
      {"tap Tally.btnAdd", "null"},
      {"  tap 360 50\r", "null"},
      {"get Tally.Count", "3"},
      {"set Tally.goPages[0].Image.enabled true", "null"},
      {"tap Tally.btnAdd", "null"},
      {"get Tally[0]._count", "3"},
      {"get Tally.btnAdd.screen", "[360,50]"},
      {"get Tally.btnAdd.position", "[360,1230]"},
      {"get Tally.btnAdd.interactable", "true"},
      {"get Tally.tmpTitle.text", R"("Add")"},
      {"get Tally.goPages[0].fill", "0.25"},
      {"get Tally.goPages[1].shown", "false"},
      {"set Tally.Count 5.0", "null"},
      {"set Tally.key \"Space\"", "null"},
      {"get DynamicValue[0].SelectedChapterId", "1"},
      {"get Component[1].object", R"("Over")"},
      {"errors", "[]"},
  };
  for (const auto& [line, value] : script) {
    EXPECT_EQ(Say(line), Json({{"ok", true}, {"value", Json::parse(value)}})) << line;
  }

  const Json all = Say("all Tally")["value"];
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]["Count"], 5);
  EXPECT_EQ(all[0]["key"], "Space");
  // Compared as text, since the float 0.1f widened to a double would print a long tail of digits.
  EXPECT_EQ(all[0]["rates"].dump(), "[0.1]");
  EXPECT_FALSE(all[0].contains("btnAdd"));
}

TEST_F(HarnessTest, BadInputIsAnErrorAndChangesNothing) {
  const Json before = Get("Tally");
  for (const char* line : {"",
                           "dance",
                           "\xff\xfe",
                           "wait",
                           "wait -1",
                           "wait nan",
                           "wait 1 2",
                           "tap 5",
                           "tap \"Add",
                           "tap \"Away\"",
                           "tap Tally.goPages[1]",
                           "tap Tally.Count",
                           "get Nothing",
                           "get Tally[1]",
                           "get Tally[-1]",
                           "get Tally[",
                           "get Tally.",
                           "get Tally[0]x",
                           "get Tally.Count.x",
                           "get Tally.goPages[2]",
                           "get Tally.nothing",
                           "set Tally.Count 1.5",
                           "set Tally.Count {",
                           "set Tally.btnAdd null",
                           "set Tally.shown true",
                           "set Tally.rates [1, \"x\"]",
                           "key Nope",
                           "load Nowhere",
                           "load ../Prefabs/Services/Ads",
                           "clock 2026-02-30T00:00:00Z",
                           "clock soon",
                           "shot /nowhere/a.png"}) {
    EXPECT_EQ(Say(line)["ok"], false) << line;
  }
  // Also catches a half-done write: in [1, "x"] the first element is valid, yet rates must keep
  // its old value.
  EXPECT_EQ(Get("Tally"), before);
  // None of the refused commands, the bad waits included, may have run a frame.
  EXPECT_EQ(Time::FrameCount(), 0u);
}

TEST_F(HarnessTest, TheClockAndTheSavedGameOutlastARun) {
  // Seven o'clock at +07:00 is midnight UTC, so after two seconds of waiting the clock should read
  // 00:00:02Z.
  Say("clock 2026-03-06T07:00:00+07:00");
  Say("wait 2");
  EXPECT_EQ(Time::FrameCount(), 2u * Time::FrameRate());
  Prefs::SetInt("kept", Prefs::GetInt("arranged"));

  // A second start with another scene: the stored value and the clock must both carry over.
  Start("Empty", [] { Documents::Provide("Scenes/Empty.yaml", "children: []"); });
  EXPECT_EQ(Prefs::GetInt("kept"), 7);
  EXPECT_LE(std::chrono::abs(Time::Utc() - ParseUtc("2026-03-06T00:00:02Z")).count(), 1);
}

// A screen that stays over the world would swallow the tap, and a test must hear of it.
TEST_F(HarnessTest, ATapOnTheWorldUnderAShieldThatStaysIsAnError) {
  Start("Field", [] {
    Documents::Provide("Scenes/Field.yaml", "children: [{Camera: {}}, {name: Cover, Canvas: {}, PointerShield: {}}]");
  });
  EXPECT_THAT(
      [&] {
        Tap(Spot::InWorld({1, 2, 0}));
      },
      testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("still shielded after a second")));
  // With the cover gone the same tap goes through, so the shield alone caused the error.
  Object::Stage().Find("Cover")->SetActive(false);
  EXPECT_NO_THROW(Tap(Spot::InWorld({1, 2, 0})));
}

}  // namespace
