/*
 * Plays clips on rigs and animators frame by frame and checks the events, poses and states that
 * result. The fixture provides a small body plan with known times and values, and its listener
 * gathers fired event names in one list that the tests compare. A frame lasts 0.02 seconds, and
 * the frame counts are chosen to stop just before or after a key or event. Faults in content are
 * found by running a component's Check on a spawned object, without playing it.
 */
#include "engine/animation/rig.h"

#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/content/findings.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RigTest : public EngineTest {
 protected:
  void Prepare() override {
    // Bone root has no parent and head hangs on root. The events of Attack are listed out of order
    // on purpose, and Again follows Attack by less than one frame. Its keys all lie at 0, so the
    // clip holds one pose. Changing a time here shifts the frame counts in the tests.
    Documents::Provide("Art/Plans/Crane.yaml", R"(
BodyPlan:
  bones: {root: ~, head: root}
  clips:
    Idle: {length: 1}
    Walk: {length: 0.2, events: {0.1: Step}}
    Attack:
      events: {0.6: Finish, 0.3: Attack, 0.31: Again}
      keys: {root: {x: {0: 10}, angle: {0: 90}, alpha: {0: 0.5}}, head: {scale: {0: 2}, alpha: {0: 0.5}}}
)");
  }

  // The yaml may hold further components, such as an Animator, as long as it has a Rig. Events
  // land in the shared list, so a test that listens to several rigs clears it in between.
  Ref<Rig> Listened(const std::string& yaml = "Rig: {plan: Art/Plans/Crane}") {
    const Ref<Rig> rig = Spawn<Rig>(yaml);
    rig->onEvent.Add(rig.Get(), [this](const std::string& name) { events.push_back(name); });
    return rig;
  }

  std::set<std::string> FaultsOf(const std::string& yaml) {
    Findings findings;
    Object& object = Spawn(yaml);
    // Only the first component is checked, so the one under test has to come first in the yaml.
    object.Components().front()->Check(findings);
    return findings.Lines();
  }

  std::vector<std::string> events;
};

TEST_F(RigTest, FiresEventsOnceInOrderAtItsOwnPace) {
  const Ref<Rig> rig = Listened();
  rig->Play("Attack", false);
  // 14 frames reach 0.28, just short of Attack at 0.3. The 50 frames at scale 0 add nothing, and 2
  // frames at half speed add 0.02, which reaches Attack but not Again at 0.31.
  Frames(14);
  rig->timeScale = 0;
  Frames(50);
  EXPECT_THAT(events, ElementsAre());
  rig->timeScale = 0.5f;
  Frames(2);
  EXPECT_THAT(events, ElementsAre("Attack"));
  rig->timeScale = 100;
  Frames(3);
  EXPECT_THAT(events, ElementsAre("Attack", "Again", "Finish"));
  EXPECT_TRUE(rig->HasEnded());

  events.clear();
  rig->Play("Walk", true);
  Frames();
  // The time scale of 100 outlives the change of clip. One frame covers 2 seconds, or 10 rounds of
  // the 0.2 second clip, and Step fires once in each.
  EXPECT_EQ(events.size(), 10u);
  EXPECT_THROW(rig->Play("Dance", true), std::runtime_error);
}

TEST_F(RigTest, AListenerThatChangesTheClipOrDestroysTheRigEndsItsEvents) {
  const std::function<void(Rig&)> interruptions[] = {[](Rig& rig) { rig.Play("Idle", true); },
                                                     [](Rig& rig) { rig.Owner().Destroy(); }};
  for (const auto& interrupt : interruptions) {
    events.clear();
    const Ref<Rig> rig = Listened("Rig: {plan: Art/Plans/Crane, clip: Attack, loop: false, timeScale: 100}");
    // This listener is added after the recording one, so the name is noted before the
    // interruption. A frame at scale 100 passes all three events, yet the two later ones must not
    // fire. Idle has no events, which keeps the first rig from calling this lambda after its
    // captured references have gone.
    rig->onEvent.Add(rig.Get(), [&](const std::string&) { interrupt(*rig); });
    Frames(3);
    EXPECT_THAT(events, ElementsAre("Attack"));
  }
}

TEST_F(RigTest, BonesTurnAboutTheirPivotsCarryTheirChildrenAndBlendIn) {
  const Ref<Rig> rig = Spawn<Rig>("Rig: {figure: Art/Units/Soldier_Spearman, plan: Art/Plans/Crane}");
  const Vec2 neck = std::ranges::find(rig->Figure()->Layers(), "head", &Sprite::Layer::id)->pivot;
  std::vector<Rig::PosedBone> bones;
  Frames();
  rig->Play("Attack", false);
  Frames();
  rig->PoseBones(bones);
  // The new clip blends in over 0.1 seconds, so one frame shows a fifth of the shift by 10.
  EXPECT_NEAR(bones[0].transform.origin.x, 2, 1e-3);

  Frames(5);
  rig->PoseBones(bones);
  // The head doubles the distance of 1 above the neck to 2. Root then turns the point (neck.x,
  // neck.y + 2) by 90 degrees to (-neck.y - 2, neck.x) and shifts it by 10 along x.
  const Vec2 above = bones[1].transform(neck + Vec2(0, 1));
  EXPECT_NEAR(above.x, 10 - neck.y - 2, 1e-3);
  EXPECT_NEAR(above.y, neck.x, 1e-3);
  // Alpha multiplies down the bones: 0.5 of root times 0.5 of head.
  EXPECT_EQ(bones[1].alpha, 0.25f);
}

TEST_F(RigTest, EveryFigureFitsItsPlanAndAMisfitIsReported) {
  const auto files = Documents::Files("Art/Units", ".svg");
  // With no figures the loop would pass without checking anything.
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    EXPECT_THAT(FaultsOf("Rig: {figure: " + file.substr(0, file.rfind('.')) + "}"), ElementsAre());
  }
  // Other layers may be missing from this plan as well, so the test only asks that body is among
  // the findings.
  EXPECT_THAT(FaultsOf("Rig: {figure: Art/Units/Soldier_Spearman, plan: Art/Plans/Crane}"),
              testing::Contains(HasSubstr("no bone for the layer 'body'")));
  EXPECT_THAT(FaultsOf("Rig: {plan: Art/Plans/Crane, clip: Dance}"), ElementsAre(HasSubstr("no clip 'Dance'")));
}

using AnimatorTest = RigTest;

TEST_F(AnimatorTest, DecorationPlaysAboutWhereTheGamePutsTheObjectAndLeavesItThere) {
  Object& hand = Spawn(R"(
position: [0, 100]
Animator: {loop: {.: {y: {0: 0, 0.5: 10, 1: 0}, alpha: {0: 0.5}}, Tip: {alpha: {0: 0.5}}}}
children: [{name: Tip, Rig: {}}]
)");
  const Color& tip = hand.GetInChildren<Rig>()->color;
  Frames(125);
  // 125 frames are 2.5 seconds, the middle of the third round, where the key adds 10 to the 100
  // set in the yaml.
  EXPECT_NEAR(hand.localPosition.y, 110, 1e-3);
  EXPECT_EQ(tip.a, 0.25f);
  // A position written from outside becomes the new base as it stands, without subtracting the 10
  // now on show. One full round later the offset is 10 again.
  hand.localPosition.y = 300;
  Frames(50);
  EXPECT_NEAR(hand.localPosition.y, 310, 1e-3);
  // Hiding the object takes the decoration off, so the position and the alpha return to their
  // bases.
  hand.SetActive(false);
  EXPECT_EQ(hand.localPosition.y, 300);
  EXPECT_EQ(tip.a, 1);
}

TEST_F(AnimatorTest, AnEntranceHoldsItsEndAndPlaysAgainWhenShownAgain) {
  Object& badge = Spawn("{scale: [2, 2], Animator: {once: {.: {scale: {0: 0, 0.2: [1, Linear]}}}}}");
  // Scale keys multiply the object's own scale of 2. After 0.1 seconds the factor is 0.5, giving
  // 1, and after the end at 0.2 it stays at 1, giving 2. The second showing would start at 2 if
  // the clip did not begin anew.
  for (int showing = 0; showing < 2; ++showing) {
    badge.SetActive(true);
    Frames(5);
    EXPECT_NEAR(badge.localScale.x, 1, 1e-3);
    Frames(20);
    EXPECT_EQ(badge.localScale.x, 2);
    badge.SetActive(false);
  }
}

TEST_F(AnimatorTest, MovesBetweenStatesOnTriggersFloatsAndEnds) {
  const Ref<Rig> rig = Listened(R"(
Animator:
  start: Stand
  states: {Stand: {clip: Idle, loop: true}, Go: {clip: Walk, loop: true}, Hit: {clip: Attack}}
  transitions:
    - {from: Stand, to: Hit, trigger: attack}
    - {from: Hit, to: Stand}
    - {from: Stand, to: Go, value: moveSpeed, above: 0.01}
    - {from: Go, to: Stand, value: moveSpeed, below: 0.01}
Rig: {plan: Art/Plans/Crane}
)");
  Animator& animator = *rig->Owner().Get<Animator>();
  animator.SetTrigger("attack");
  // The reset withdraws the trigger, so the first frame follows moveSpeed to Go instead of Hit.
  animator.ResetTrigger("attack");
  animator.SetFloat("moveSpeed", 1);
  Frames();
  // Go has no transition for attack, so the trigger waits. It fires once moveSpeed falls and the
  // animator is back in Stand.
  animator.SetTrigger("attack");
  Frames(2);
  EXPECT_EQ(rig->CurrentClip(), "Walk");

  animator.SetFloat("moveSpeed", 0);
  animator.speed = 2;
  // At double speed 10 frames cover at most 0.4 seconds of Attack, before Finish at 0.6. The next
  // 10 pass its end, and the transition without a condition leads back to Stand. The trigger is
  // used up by then, or Hit would start again.
  Frames(10);
  EXPECT_EQ(animator.CurrentState(), "Hit");
  Frames(10);
  EXPECT_EQ(animator.CurrentState(), "Stand");
  EXPECT_THAT(events, ElementsAre("Attack", "Again", "Finish"));
}

TEST_F(AnimatorTest, ReportsWhatItCannotFind) {
  EXPECT_THAT(FaultsOf("Animator: {loop: {Hand: {y: {0: 1}}}, transitions: [{to: Gone, trigger: never}]}"),
              testing::UnorderedElementsAre(HasSubstr("no object 'Hand'"), HasSubstr("no state 'Gone'")));
  // An unknown property such as size already fails while the clip is read, whereas missing objects
  // and states are only reported by Check.
  EXPECT_THROW(Clip::Read(Node::Parse("keys: {.: {size: {0: 1}}}", "clip")), ContentError);
}

}  // namespace
