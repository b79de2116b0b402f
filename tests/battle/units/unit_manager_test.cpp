/*
 * Checks the registry that answers who is near, who is inside a shape and how far forward units
 * may be placed. The tests field units at chosen spots and ask it directly. Results follow the
 * order in which units were fielded, so the order of the Dummy() calls matters.
 */
#include "combat_test.h"

namespace {

using testing::ElementsAre;
using UnitManagerTest = CombatTest;

TEST_F(UnitManagerTest, NearestIsMeasuredAlongTheAxesAndTheEarlierWins) {
  const auto nearest = [] { return Registry().GetNearestTarget(kOurs, 0, 0); };
  EXPECT_FALSE(nearest());
  Field(Standing(), kOurs, {0, 0.1f}, {.HpMax = kHp});
  // Counts as 2 + 2 = 4 away, farther than the 3.5 of the next two, though its straight line is
  // 2.8. Those two tie, and the earlier one wins.
  Dummy({2, 2});
  const auto straight = Dummy({0, 3.5f});
  Dummy({-3.5f, 0});
  EXPECT_EQ(nearest(), straight);

  const auto nearEnough = Dummy({0, 0.9f}), nearer = Dummy({0, 0.2f});
  // A unit that is close enough ends the search, so 0.9 is returned before the later one at 0.2 is
  // considered.
  EXPECT_EQ(nearest(), nearEnough);
  Hit(nearEnough, kHp);
  EXPECT_EQ(nearest(), nearer);
}

TEST_F(UnitManagerTest, ShapesCatchBodiesInOrderUpToTheLimit) {
  const auto touching = Dummy({0, 1.2f});
  const auto beyond = Dummy({0, 1.4f});
  const auto behind = Dummy({0, -0.6f});
  const auto beside = Dummy({0.7f, 0});
  // A body counts with its radius: 1 + 0.3 takes in the dummy at 1.2 but not the one at 1.4.
  EXPECT_THAT(Registry().GetUnitsInCircleRange(kOurs, {}, 1, 5), ElementsAre(touching, behind, beside));
  EXPECT_THAT(Registry().GetUnitsInCircleRange(kOurs, {}, 1, 2), ElementsAre(touching, behind));
  // A limit of 0 still yields one unit.
  EXPECT_THAT(Registry().GetUnitsInCircleRange(kOurs, {}, 1, 0), ElementsAre(touching));
  // The rectangle reaches forward from its origin and so leaves out the dummy behind. For the
  // enemy side, forward is down.
  EXPECT_THAT(Registry().GetEnemiesInSquareRange(kOurs, {}, 2, 1, 5), ElementsAre(touching, beyond, beside));

  const auto below = Field(Standing(), kOurs, {0, -2}, {.HpMax = kHp});
  Field(Standing(), kOurs, {0, 0.6f}, {.HpMax = kHp});
  EXPECT_THAT(Registry().GetEnemiesInSquareRange(kEnemy, {}, 2, 1, 5), ElementsAre(below));
}

TEST_F(UnitManagerTest, TheSpawnLimitTrailsTheRearmostUnitAndANewBattleForgetsAll) {
  Registry().BeginBattle({1, -4, 0});
  const auto limitWith = [&](float y, bool isHero = false) {
    Field(Standing(), kOurs, {0, y}, {.HpMax = kHp}, isHero);
    return Registry().GetLimitSpawnRectY(kOurs);
  };
  // The limit starts 2 above the base at -4. Later it lies 1 below the rearmost unit that counts:
  // 5 - 1 = 4, then 2 - 1 = 1. The hero makes up the second unit but is not the one it trails.
  EXPECT_EQ(limitWith(5), -2) << "one unit alone does not count";
  EXPECT_EQ(limitWith(0, true), 4);
  EXPECT_EQ(limitWith(4.5f), 4) << "it is not below the line";
  EXPECT_EQ(limitWith(-1.5f), 4) << "it has not left home";
  EXPECT_EQ(limitWith(2), 1);
  EXPECT_EQ(Registry().GetLimitSpawnRectX(kOurs), 3);

  Registry().BeginBattle({});
  EXPECT_TRUE(Registry().TeamB().empty());
  EXPECT_EQ(Logged("Null Reference"), 0);
}

}  // namespace
