/*
 * Runs tweens through whole frames, each 0.02 seconds at normal speed, and then reads the object,
 * the handle or a record of finished callbacks. A tween is started through Tweens, adjusted by
 * chained calls such as Ease, Delay, Loops and Id, and later reached by its handle, its id or its
 * target. The expected numbers rest on the frame length: 25 frames carry a one-second tween
 * halfway.
 */
#include "engine/animation/tween.h"

#include "engine/animation/rig.h"
#include "support/engine_test.h"

namespace {

using TweenTest = EngineTest;

TEST(Eases, RunFromZeroToOneWithoutLeaps) {
  for (const Ease ease : EnumMembers<Ease>()) {
    // Neighbouring samples lie a thousandth apart, so the limit of 0.006 allows a slope of about
    // 6; a steep curve passes and a jump does not.
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.006f) << ToString(ease) << " at " << i;
    }
  }
}

TEST_F(TweenTest, EachKindIsWhereItShouldBeHalfwayAndAtTheEnd) {
  struct Case {
    const char* name;
    std::function<Tween(Object&)> start;
    std::function<float(Object&)> read;
    float halfway, end;
  };
  const auto x = [](Object& o) { return o.Position().x; };
  const auto y = [](Object& o) { return o.Position().y; };
  const auto angle = [](Object& o) { return o.localAngles.z; };
  const auto scale = [](Object& o) { return o.localScale.x; };
  const auto alpha = [](Object& o) { return o.Get<Rig>()->color.a; };
  // Without an Ease call a tween has covered three quarters of its way at half time. The object
  // starts at world x 10 + 1 * 2 = 12, so "move" reads 12 + 0.75 * 8 = 18. "rotate" goes the full
  // 1000 degrees from 10 to -990 and reads -740, not the shortest turn. "loops" is then in the
  // middle of its second round: 1 + 0.75 * 4 = 4.
  const std::vector<Case> cases{
      {"move", [](Object& o) { return Tweens::Move(o, Vec3(20, 0, 0), 1); }, x, 18, 20},
      {"axis", [](Object& o) { return Tweens::Move(o, Axis::Y, 4, 1).Ease(Ease::Linear); }, y, 2, 4},
      {"local", [](Object& o) { return Tweens::LocalMove(o, Axis::X, 5, 1); }, x, 18, 20},
      {"jump", [](Object& o) { return Tweens::Jump(o, Vec3(0, 2, 0), 3, 1, 1); }, y, 4, 2},
      {"scale", [](Object& o) { return Tweens::Scale(o, Axis::X, -1, 1); }, scale, -0.5f, -1},
      {"rotate", [](Object& o) { return Tweens::Rotate(o, -990, 1); }, angle, -740, -990},
      {"rotate by", [](Object& o) { return Tweens::RotateBy(o, 400, 1); }, angle, 310, 410},
      {"fade", [](Object& o) { return Tweens::Fade(*o.Get<Rig>(), 0, 1); }, alpha, 0.25f, 0},
      {"tint",
       [](Object& o) {
         return Tweens::Tint(*o.Get<Rig>(), {0, 0, 0, 0}, 1);
       },
       alpha, 0.25f, 0},
      {"yoyo", [](Object& o) { return Tweens::Scale(o, 3.f, 0.5f).Loops(2, LoopMode::Yoyo); }, scale, 3, 1},
      {"loops", [](Object& o) { return Tweens::Scale(o, 5.f, 1 / 3.f).Loops(3); }, scale, 4, 5},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    Object& object =
        Spawn("{position: [10, 0], scale: [2, 2], children: [{position: [1, 0], angle: 10, Rig: {}}]}").Child(0);
    const Tween tween = one.start(object);
    Frames(25);
    EXPECT_NEAR(one.read(object), one.halfway, 1e-3);
    Frames(25);
    EXPECT_FLOAT_EQ(one.read(object), one.end);
    EXPECT_FALSE(tween.IsRunning());
  }
}

// At half speed 40 frames are 0.4 seconds, still inside the delay, so the 6 set by hand becomes
// the start. The next 60 frames bring the clock to 1.0, half a second into the tween: 6 + 0.5 * 4
// = 8. A start taken at creation would give 5.
TEST_F(TweenTest, TakesItsStartAfterTheDelayAndFollowsGameTimeEvenWhileInactive) {
  Object& object = Spawn("{active: false}");
  Tweens::LocalMove(object, Axis::X, 10, 1).Ease(Ease::Linear).Delay(0.5f);
  Time::SetScale(0.5f);
  Frames(40);
  object.localPosition.x = 6;
  Frames(60);
  EXPECT_NEAR(object.localPosition.x, 8, 1e-3);
}

TEST_F(TweenTest, CompletesOnlyWhileTargetAndOwnerExistAndNobodyKilledIt) {
  Object &stays = Spawn("{}"), &goes = Spawn("{}"), &other = Spawn("{}"), &waits = Spawn("{}");
  std::string completed;
  const auto start = [&](Object& target, Object& owner, char name) {
    return Tweens::Scale(target, 2.f, 0.1f).OnComplete(&owner, [&completed, name] { completed += name; });
  };
  start(stays, stays, 'a');
  start(goes, stays, 'b');
  start(stays, goes, 'c');
  start(stays, stays, 'd').Id(7);
  start(other, stays, 'e');
  const Tween paused = start(waits, stays, 'f').Id(8);
  // Two frames are 0.04 of the 0.1 seconds, so all six tweens are under way when they are cut off
  // or paused.
  Frames(2);
  goes.Destroy();
  Tweens::Kill(7);
  Tweens::KillOf(other);
  Tweens::Pause(8);
  EXPECT_FALSE(Tweens::IsRunning(8));
  Frames(10);
  EXPECT_EQ(completed, "a");

  // Restart also lifts the pause and puts the start value back at once, before a frame has run.
  paused.Restart();
  EXPECT_TRUE(Tweens::IsRunning(8));
  EXPECT_EQ(waits.localScale.x, 1);
  Frames(5);
  EXPECT_EQ(completed, "af");
}

TEST_F(TweenTest, ACallbackMayStartKillAndThrowAndAnOldHandleReachesNoNewTween) {
  Object& object = Spawn("{}");
  Tween victim;
  const Tween first = Tweens::Scale(object, 2.f, 0).Id(1).OnComplete(&object, [&] {
    EXPECT_FALSE(Tweens::IsRunning(1));
    victim.Kill();
    for (int i = 0; i < 100; ++i) Tweens::Rotate(object, 90, 0.1f);
    throw std::runtime_error("broken");
  });
  // The callback holds victim by reference, so it sees this handle although it was written
  // earlier. Both tweens last no time and would end in the same frame; the position staying at 0
  // shows that the kill came first.
  victim = Tweens::Move(object, Vec3(5), 0);
  Frames();
  EXPECT_EQ(Errors::Take().size(), 1u);
  EXPECT_EQ(object.Position(), Vec3(0));

  Tweens::Value(&object, 0, 3, 0.1f, [&](float value) { object.localPosition.x = value; });
  // Both handles name tweens that are gone. If a kill landed on the newer Value tween, x would not
  // reach 3.
  first.Kill();
  victim.Kill();
  Frames(5);
  EXPECT_EQ(object.Angle(), 90);
  EXPECT_EQ(object.localPosition.x, 3);
}

TEST_F(TweenTest, AnEndlessShakeStaysWithinItsStrengthAndPutsTheObjectBack) {
  Object& object = Spawn("{position: [50, 0]}");
  Tweens::Shake(object, 1, 3).Loops(Tween::kForever).Id(1);
  Frames(100);
  float farthest = 0;
  // These 55 frames are 1.1 seconds, longer than one round of the shake, so its farthest point is
  // among the samples.
  for (int i = 0; i < 55; ++i) {
    Frames();
    farthest = std::max(farthest, glm::distance(object.Position(), Vec3(50, 0, 0)));
  }
  EXPECT_NEAR(farthest, 3, 0.01f);
  Tweens::Kill(1);
  EXPECT_NEAR(glm::distance(object.Position(), Vec3(50, 0, 0)), 0, 1e-3);
}

}  // namespace
