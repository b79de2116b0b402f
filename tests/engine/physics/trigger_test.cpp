/*
 * Checks when triggers report a touch, in which order, and what shape they have in the world.
 * Feeler sits beside a Trigger and writes each enter as + and each exit as - with the other's
 * name, so one string holds the order of events. Its callback lets a test switch off or destroy a
 * trigger while contacts are being reported.
 */
#include "engine/physics/trigger.h"

#include "engine/animation/tween.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

struct Feeler : Component, TriggerListener {
  void OnTriggerEnter(Trigger& other) override {
    felt += "+" + other.Owner().name;
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Trigger& other) override { felt += "-" + other.Owner().name; }

  std::string felt;
  std::function<void(Trigger&)> onEnter;
};

class TriggerTest : public EngineTest {
 protected:
  Feeler& Feeling(const std::string& yaml) { return Spawn(yaml).Add<Feeler>(); }
};

TEST_F(TriggerTest, EntersAndExitsOnceAndATeleportTouchesNothingOnTheWay) {
  Feeler& hero = Feeling("{name: hero, Trigger: {moving: true}}");
  Feeler& gate = Feeling("{name: gate, Trigger: {size: [1, 1]}}");
  Spawn("{name: sign, position: [2, 0], Trigger: {radius: 1}}");
  Spawn("{name: post, position: [2, 0], Trigger: {}}");
  Spawn("{name: ghost, position: [6, 0], Trigger: {moving: true}}");
  Frames(3);
  hero.Owner().SetPosition({6, 0, 0});
  Frames(3);
  EXPECT_EQ(hero.felt, "+gate-gate+ghost");
  EXPECT_EQ(gate.felt, "+hero-hero");
}

TEST_F(TriggerTest, BothSidesHearOfAContactThatTheFirstSwitchesOff) {
  Feeler& hero = Feeling("{name: hero, Trigger: {moving: true}}");
  Feeler& chest = Feeling("{name: chest, Trigger: {}}");
  const Ref<Trigger> lid = chest.Owner().Get<Trigger>();
  chest.onEnter = [&](Trigger&) { lid->SetEnabled(false); };
  Frames(3);
  EXPECT_EQ(hero.felt, "+chest-chest");

  chest.onEnter = [&](Trigger&) { chest.Owner().Destroy(); };
  lid->SetEnabled(true);
  Frames(3);
  // Destroyed within its own enter, the chest goes without an exit.
  EXPECT_EQ(hero.felt, "+chest-chest+chest");
}

TEST_F(TriggerTest, ABulletMeetsThinWallsInOrderHoweverLongTheFrames) {
  Feeler& bullet = Feeling("{Trigger: {radius: 0.05, moving: true}}");
  Spawn("{name: c, position: [3.3, 0], Trigger: {size: [0.05, 1]}}");
  Spawn("{name: b, position: [3.15, 0], Trigger: {size: [0.05, 1]}}");
  Spawn("{name: a, position: [3, 0], Trigger: {size: [0.05, 1]}}");
  bullet.onEnter = [&](Trigger& wall) {
    if (wall.Owner().name == "b") bullet.Owner().Get<Trigger>()->SetEnabled(false);
  };
  Tweens::Move(bullet.Owner(), Axis::X, 7, 1).Ease(Ease::Linear);
  // One frame takes the bullet 0.7, from 2.8 to 3.5, past all three walls. They are met by
  // distance, though spawned the other way round, and c is not met because the bullet is switched
  // off at b.
  for (int i = 0; i < 10; ++i) engine->Frame(0.1, {});
  EXPECT_EQ(bullet.felt, "+a+b-a-b");
}

TEST_F(TriggerTest, ShapesFollowTheirObjects) {
  const auto plank = Spawn<Trigger>("{position: [10, 0], angle: 45, scale: [2, 1], Trigger: {size: [2, 0.2]}}");
  const auto ball = Spawn<Trigger>("{position: [10, 0], scale: [-2, 2], Trigger: {radius: 0.5, offset: [1, 0]}}");
  // Scaled to a half length of 2, the plank has its tip at about 11.41, 1.41. The ball's negative
  // scale puts its centre at 8, with a radius of 1.
  EXPECT_THAT(Trigger::AllAt({11.3f, 1.3f}), ElementsAre(plank));
  EXPECT_THAT(Trigger::AllAt({7.1f, 0}), ElementsAre(ball));
  EXPECT_THAT(Trigger::AllAt({11, -1}), ElementsAre());
  EXPECT_TRUE(plank->WorldShape().Overlaps({.center = {11, 0}, .halfSize = {0.5f, 0.5f}}));
  // The bounding boxes overlap, but the nearest corner, at 10.5, 0, is 0.35 from the plank's axis,
  // and the plank's half width is 0.1.
  EXPECT_FALSE(plank->WorldShape().Overlaps({.center = {11, -0.5f}, .halfSize = {0.5f, 0.5f}}));
}

}  // namespace
