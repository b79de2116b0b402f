/*
 * Plays tutorials from start to stored completion, and checks early ends and damaged stored lists.
 * The prefab text defines two: Spawn, with a reading and a click step, and Box, which reuses Spawn
 * but keeps just the reading step. A finished tutorial is added by number to the list under
 * "tutorials" in Prefs, which the controller reads to decide what may begin.
 */
#include "engine/store/prefs.h"
#include "framework/tutorial/tutorial_controller.h"
#include "support/framework_test.h"

using enum TutorialType;

namespace {

class TutorialTest : public FrameworkTest {
 protected:
  void Prepare() override {
    FrameworkTest::Prepare();
    Documents::Provide("Prefabs/Lessons/All.yaml", R"(
- name: Spawn
  Tutorial: {type: SPAWN_TROOP, isScaleTime: true, bgShield: Shield, steps: [Read, Click]}
  children:
    - {name: Shield, Rect: {stretch: Both}, Image: {}}
    - name: Read
      active: false
      StepReading: {mess: Look, btnNext: Next}
      children: [{TutorialMessage: {textMessage: Words}}, {name: Words, Text: {}}, {name: Next, Rect: {}, Button: {}}]
    - name: Click
      active: false
      StepClick: {}
      TutorialFocus: {anchor: goal, mask: Mask, hole: Hole}
      children:
        - {name: Mask, Rect: {stretch: Both}, Image: {}, TutorialMask: {maskRect: Hole}, children: [{name: Hole, Rect: {}, MaskTarget: {}}]}
- {name: Box, use: Prefabs/Lessons/Spawn, Tutorial: {type: AID_BOX, steps: [Read]}}
)");
  }

  Ref<TutorialController> Controller() {
    return Spawn<TutorialController>(
        "{Canvas: {order: 60}, TutorialController: {canvasScaler: ., pathTemplates: Prefabs/Lessons}}");
  }
};

TEST_F(TutorialTest, StepsLeadThroughTheHoleToAStoredCompletion) {
  Object& screen = Spawn(R"(
Canvas: {}
children:
  - {name: Goal, position: [200, 300], Rect: {}, Button: {}, TutorialAnchor: {key: goal}}
  - {name: Other, position: [-200, 300], Rect: {}, Button: {}}
)");
  const auto tutorials = Controller();
  screen.Find("Goal")->Get<Button>()->onClick.Add(&screen, [&] { tutorials->Next(); });
  screen.Find("Other")->Get<Button>()->onClick.Add(&screen, [] { ADD_FAILURE() << "tapped through the mask"; });

  ASSERT_TRUE(tutorials->Begin(SPAWN_TROOP));
  EXPECT_FALSE(tutorials->Begin(AID_BOX));
  // The shield covers the whole screen at the start, so this tap must not reach Goal, whose click
  // would call Next.
  Tap(*screen.Find("Goal"));
  EXPECT_EQ(tutorials->CurrentStep(), 0);
  RunFor(2);
  EXPECT_EQ(Time::Scale(), 0.1f);
  EXPECT_EQ(FindFirst<Text>()->GetText(), "Look");

  Tap(*tutorials->Owner().Find("Next"));
  RunFor(1);
  Tap(*screen.Find("Other"));
  // Moved after the step has begun, so the tap gets through only if the hole follows its anchor.
  screen.Find("Goal")->localPosition.y = -400;
  Tap(*screen.Find("Goal"));
  EXPECT_FALSE(tutorials->isActivating());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Prefs::GetString("tutorials"), "[1]");

  // The completion has to come from the stored list now, as the old controller is gone.
  Restart();
  EXPECT_FALSE(Controller()->Begin(SPAWN_TROOP));
}

TEST_F(TutorialTest, OneThatEndsEarlyLeavesNoSlowDownBehind) {
  const auto tutorials = Controller();
  tutorials->Begin(SPAWN_TROOP);
  tutorials->DestroyTutorial();
  // AID_BOX may be played again after it is completed, and each time is stored, hence 6 twice. Its
  // one step makes a single Next enough to finish it.
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(tutorials->Begin(AID_BOX));
    tutorials->Next();
  }
  RunFor(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(tutorials->IsCompleted(SPAWN_TROOP));
  EXPECT_EQ(Prefs::GetString("tutorials"), "[6,6]");
}

TEST_F(TutorialTest, ADamagedListReadsAsEmpty) {
  // One list is cut off, one is no list, and one holds a valid 1 beside a wrong entry. Even that
  // 1, which stands for SPAWN_TROOP, is dropped with the rest, so the tutorial may begin.
  for (const char* stored : {"[1,", "{}", R"([1,"x"])"}) {
    Restart();
    log.clear();
    Prefs::SetString("tutorials", stored);
    EXPECT_TRUE(Controller()->Begin(SPAWN_TROOP)) << stored;
    EXPECT_EQ(Logged("reads as empty"), 1);
  }
}

}  // namespace
