/*
 * Pins down the order in which the engine calls component hooks, and what happens to objects,
 * routines and clocks when things are destroyed, hidden, loaded or throw. Probe notes its hooks in
 * the shared list calls, which Prepare empties before a test and TakeCalls empties in between.
 * Actions stored in a Probe let a test act from inside a hook. Scene One has two probes, A and B,
 * with A referring to B.
 */
#include "engine/content/scenes.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

// Writes down its hooks, and does what the test asks inside them.
class Probe : public Component {
 public:
  Action onUpdate, onDisable;
  Ref<Probe> other;

 private:
  void Note(const char* hook) { calls.push_back(Owner().name + " " + hook); }
  // A refers to B, which is created after it, so "bound" shows that references are filled in
  // before the first OnCreate.
  void OnCreate() override { Note(other ? "create, bound" : "create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override {
    // Noted before the action runs, so an update that throws is in the list as well.
    Note("update");
    if (onUpdate) onUpdate();
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override {
    Note("disable");
    if (onDisable) onDisable();
  }
  void OnDestroy() override { Note("destroy"); }

  FIELDS(Probe, other)
};

class LifecycleTest : public EngineTest {
 protected:
  void Prepare() override {
    Types::Get().Add<Probe>();
    Documents::Provide("Scenes/One.yaml", "children: [{name: A, Probe: {other: B}}, {name: B, Probe: {}}]");
    Documents::Provide("Scenes/Two.yaml", "children: [{name: C, Probe: {}}]");
    calls.clear();
  }

  // Hands over the notes so far and leaves the list empty, so that the next check sees just what
  // came after.
  static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(LifecycleTest, ASceneIsBoundThenCreatedThenStartedThenUpdated) {
  engine->LoadScene("One");
  EXPECT_THAT(TakeCalls(), ElementsAre("A create, bound", "A enable", "B create", "B enable", "A start", "B start"));

  const auto a = FindFirst<Probe>();
  // A delay of 0 still waits for the frame and runs between the updates and the late updates; the
  // end of the frame comes after drawing.
  a->After(0, [] { calls.emplace_back("delayed"); });
  a->After(Wait::EndOfFrame(), [] { calls.emplace_back("end"); });
  engine->Frame(0.02, [] { calls.emplace_back("draw"); });
  EXPECT_THAT(calls,
              ElementsAre("A fixed", "B fixed", "A update", "B update", "delayed", "A late", "B late", "draw", "end"));
}

TEST_F(LifecycleTest, AnInactiveObjectIsCreatedInsideItsFirstActivation) {
  Object& object = Spawn("{name: A, active: false, Probe: {}}");
  Frames();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  // Creation happens once, in the first activation, and later ones bring just enable and disable.
  // No start is noted, since no frame follows.
  object.SetActive(true);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_THAT(calls, ElementsAre("A create", "A enable", "A disable", "A enable"));
}

TEST_F(LifecycleTest, DestructionInsideACallbackWaitsForTheEndOfTheFrame) {
  engine->LoadScene("One");
  const auto a = FindFirst<Probe>();
  const auto b = a->other;
  // Both objects are still alive inside the callback, so the reference to b holds, but searches no
  // longer find them and B gets no update. The disable and destroy hooks of both follow at the end
  // of the frame.
  a->onUpdate = [&] {
    a->Owner().Destroy();
    b->Owner().Destroy();
    EXPECT_TRUE(b);
    EXPECT_FALSE(FindFirst<Probe>());
  };
  TakeCalls();
  Frames();
  EXPECT_THAT(calls, ElementsAre("A fixed", "B fixed", "A update", "A disable", "B disable", "A destroy", "B destroy"));

  // Two new probes are made after two were destroyed; the old references must stay empty and not
  // lead to the newcomers.
  Spawn("{name: takes the freed slots, Probe: {}, children: [{Probe: {}}]}");
  EXPECT_FALSE(a);
  EXPECT_THROW(b->Owner(), std::logic_error);
}

TEST_F(LifecycleTest, AComponentThatCouldNotBeCreatedIsLeftSwitchedOff) {
  // The other hooks still take notes, so an empty list proves that none of them ran after OnCreate
  // threw.
  struct HalfMade : Probe {
    void OnCreate() override { throw std::runtime_error("boom"); }
  };
  Object::Create("A").Add<HalfMade>();
  Frames();
  EXPECT_THAT(calls, testing::IsEmpty());
  EXPECT_EQ(Errors::Take().size(), 1);
}

TEST_F(LifecycleTest, HooksThatThrowEveryFrameAreLoggedOnceEach) {
  engine->LoadScene("One");
  for (const auto& probe : FindAll<Probe>()) probe->onUpdate = [] { throw std::runtime_error("boom"); };
  Frames(5);
  // Two probes throw in each of five frames, ten times in all, yet the message is logged once for
  // each probe.
  EXPECT_EQ(Logged("boom"), 2);
  Errors::Take();
}

TEST_F(LifecycleTest, AThrowingHookIsRecordedAndTheFrameGoesOn) {
  engine->LoadScene("One");
  FindFirst<Probe>()->onUpdate = [] { throw std::runtime_error("boom"); };
  Frames();
  EXPECT_THAT(calls, testing::Contains("B update"));
  EXPECT_THAT(Errors::Take(), ElementsAre("Probe on A: boom"));
}

// The count goes up after each full second of waiting. It is held by reference, so the variable
// must outlive the routine.
Routine CountSeconds(int& count) {
  for (;; ++count) co_await Wait::Seconds(1);
}

TEST_F(LifecycleTest, RoutinesFollowTheirClockAndEndWithTheirOwner) {
  const auto sleeper = Spawn<Probe>("Probe: {}"), mortal = Spawn<Probe>("Probe: {}");
  int slept = 0, lived = 0;
  sleeper->StartRoutine(CountSeconds(slept));
  mortal->StartRoutine(CountSeconds(lived));
  // 49 frames are 0.98 seconds; the fiftieth completes the first second.
  Frames(49);
  EXPECT_EQ(slept, 0);
  Frames();
  EXPECT_EQ(slept, 1);

  bool realWaitEnded = false;
  mortal->After(Wait::RealSeconds(1), [&] { realWaitEnded = true; });
  // One real second now moves game time by 0.1, enough for the real wait but not for the second
  // count of either routine.
  Time::SetScale(0.1f);
  RunFor(1);
  EXPECT_TRUE(realWaitEnded);
  Time::SetScale(1);

  // Switching the object off ends its routine for good, and switching it on does not bring it
  // back. Destroying just the component ends the other one. Three more seconds would otherwise
  // have raised both counts.
  sleeper->Owner().SetActive(false);
  sleeper->Owner().SetActive(true);
  mortal->Destroy();
  RunFor(3);
  EXPECT_EQ(slept, 1);
  EXPECT_EQ(lived, 1);
}

TEST_F(LifecycleTest, GameTimeStandsStillWhileTheWindowIsOutOfSightWhateverElseHoldsIt) {
  const auto probe = Spawn<Probe>("Probe: {}");
  bool due = false, realDue = false;
  probe->After(1, [&] { due = true; });
  probe->After(Wait::RealSeconds(1), [&] { realDue = true; });
  const double before = Time::ExactNow();
  engine->SetShown(false);
  // An ad that comes and goes meanwhile does not end the hold.
  Time::SetHeld(true);
  RunFor(2);
  Time::SetHeld(false);
  RunFor(2);
  EXPECT_EQ(Time::ExactNow(), before);
  EXPECT_FALSE(due);
  EXPECT_TRUE(realDue);

  engine->SetShown(true);
  // The four hidden seconds are not made up for: 25 frames add just 0.5. With the 0.6 that follow,
  // the one-second delay has had its time and fires.
  Frames(25);
  EXPECT_NEAR(Time::ExactNow(), before + 0.5, 1e-6) << "no leap when it shows again";
  RunFor(0.6);
  EXPECT_TRUE(due);
}

TEST_F(LifecycleTest, AHeldLoadWaitsAndOnlyPersistentObjectsOutliveTheScene) {
  engine->LoadScene("One");
  const auto a = FindFirst<Probe>();
  const auto b = a->other;
  a->Owner().KeepAcrossScenes();
  // The false holds the finished load back, so scene One stays active until AllowActivation; the
  // next frame then makes the change.
  const auto load = Scenes::LoadInBackground("Two", false);
  RunFor(1);
  EXPECT_GE(load->Progress(), 0.8f);
  EXPECT_EQ(Scenes::ActiveName(), "One");

  load->AllowActivation();
  Frames();
  EXPECT_EQ(Scenes::ActiveName(), "Two");
  EXPECT_EQ(Time::SinceSceneLoad(), 0);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
}

TEST_F(LifecycleTest, WhatASceneMakesAsItLeavesGoesWithIt) {
  engine->LoadScene("One");
  // The object is made while scene One is being taken down, and must not turn up in scene Two.
  FindFirst<Probe>()->onDisable = [] { Object::Create("Leftover").Add<Probe>(); };
  engine->LoadScene("Two");
  EXPECT_EQ(FindFirst<Probe>()->Owner().name, "C");
}

TEST_F(LifecycleTest, AMissingSceneLeavesTheOldOneInPlace) {
  engine->LoadScene("One");
  engine->LoadScene("Nowhere");
  EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("no scene 'Nowhere'")));
  EXPECT_EQ(FindAll<Probe>().size(), 2u);
}

TEST_F(LifecycleTest, PositionsCarryThroughScaledAndTurnedParents) {
  // The child's offset (1, 0) is doubled and turned by 90 degrees to (0, 2), which puts it at (10,
  // 2). Leaving the parent later keeps the world position, so the local one becomes (6, 0).
  Object& child = Spawn("{position: [10, 0], angle: 90, scale: 2, children: [{position: [1, 0]}]}").Child(0);
  EXPECT_NEAR(glm::distance(child.Position(), Vec3(10, 2, 0)), 0, 1e-5);
  child.SetPosition({6, 0, 0});
  child.SetParent(nullptr);
  EXPECT_NEAR(glm::distance(child.localPosition, Vec3(6, 0, 0)), 0, 1e-5);
}

}  // namespace
