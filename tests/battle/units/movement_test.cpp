/*
 * Checks how the movers walk, stop and react to statuses. Walker() gives a unit one mover and a
 * melee attack and lets it run for 0.4 s, and WalkedIn() measures the straight distance covered in
 * a span of time. At a speed of 1, distance and seconds are the same number. Dummies placed far
 * away keep a unit walking for as long as a test needs.
 */
#include "battle/movement/draw_order.h"
#include "combat_test.h"
#include "framework/events/event_dispatcher.h"

namespace {

class MovementTest : public CombatTest {
 protected:
  // One of ours, at 1 a second, with a reach of 1 to a dummy.
  Ref<Unit> Walker(const std::string& mover, Vec2 at = {0, 1}) {
    // The reach of 1 is the range of 0.4 plus the two radii of 0.3.
    const auto unit = Field(Standing(mover + ", UnitAttackSingle: {}"), kOurs, at,
                            {.HpMax = kHp, .Attack = 1, .Range = 0.4f, .MoveSpeed = 1, .AttackCD = 1});
    RunFor(0.4);
    return unit;
  }

  float WalkedIn(double seconds, const Ref<Unit>& unit) {
    const Vec3 from = unit->Position();
    RunFor(seconds);
    return glm::distance(from, unit->Position());
  }
};

TEST_F(MovementTest, ItWalksIntoReachAndStandsThereInTheRightDrawingOrder) {
  const auto dummy = Dummy({0, 4}), unit = Walker("UnitMovement_v2: {}");
  const Ref<Rig> rig = unit->Owner().GetInChildren<Rig>();
  EXPECT_EQ(rig->CurrentClip(), "Walk");
  RunFor(3);
  // The dummy stands at 4, so a reach of 1 stops the walker at 3 or a step before it.
  EXPECT_NEAR(unit->Position().y, 3.08, 0.08);
  EXPECT_EQ(WalkedIn(2, unit), 0);
  EXPECT_GT(Lost(dummy), 0);
  EXPECT_EQ(rig->order, DrawOrderAt(unit->Position()));
  // The order is y times -100, rounded with halves to the even number: both -123.5 and -124.5
  // become -124.
  EXPECT_EQ(DrawOrderAt({0, 1.235f, 0}), -124);
  EXPECT_EQ(DrawOrderAt({0, 1.245f, 0}), -124);
}

TEST_F(MovementTest, OnlyKnockbackAndTheEndOfTheBattleStopANavigator) {
  Dummy({0, 15});
  const auto unit = Walker("UnitMovement_v2: {}");
  unit->Slow(1);
  unit->Stun(1);
  // Slowed and stunned for this whole second, the navigator still covers its full distance.
  EXPECT_NEAR(WalkedIn(1, unit), 1, 0.02);

  unit->KnockBack({0, 15, 0}, 3);
  // A knockback lasts 0.35 s, so the push of 3 is complete here and walking has barely resumed.
  EXPECT_NEAR(WalkedIn(0.38, unit), 3, 0.05);
  EXPECT_GT(WalkedIn(1, unit), 0.8);

  EventDispatcherExtension::PostEvent(EventID::INGAME_FINISH, true);
  EXPECT_EQ(WalkedIn(1, unit), 0);
  EXPECT_EQ(unit->Owner().GetInChildren<Rig>()->CurrentClip(), "Idle");
}

TEST_F(MovementTest, TheDirectMoverFollowsThePresentSpeedAndHalvesItUpTheField) {
  const auto dummy = Dummy({15, 1}), unit = Walker("UnitMovement: {}");
  EXPECT_NEAR(WalkedIn(1, unit), 1, 0.01);
  unit->Slow(1);
  EXPECT_NEAR(WalkedIn(1, unit), 0.5, 0.01);
  unit->Stun(1);
  EXPECT_EQ(WalkedIn(1, unit), 0);
  // With the dummy now straight above, a walker free of statuses makes half its speed.
  dummy->Owner().SetPosition({unit->Position().x, 15, 0});
  EXPECT_NEAR(WalkedIn(1, unit), 0.5, 0.01);
}

TEST_F(MovementTest, BossesComeOnInStretches) {
  Dummy({15, 1});
  for (const std::string mover : {"UnitBossMovement_v2", "UnitBossMovement"}) {
    const auto boss = Walker(mover + ": {distanceMove: 2, idleTime: 3}");
    // Walker() has used 0.4 s, so this is 2.4 s: two seconds of walking, then rest until 5 s. The
    // next stretch runs from 5 to 7 s, inside the last wait.
    RunFor(2);
    EXPECT_NEAR(boss->Position().x, 2, 0.05) << mover;
    EXPECT_EQ(WalkedIn(2.4, boss), 0) << mover;
    EXPECT_NEAR(WalkedIn(3.5, boss), 2, 0.05) << mover;
    boss->Die();
  }
}

}  // namespace
