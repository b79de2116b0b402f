/*
 * Plays the puzzles of one fixed map: cannons with a mirror, a lake to freeze, and a railway that
 * moves a pillar. Each test starts from a fresh visit, fires through Fire, which waits for the
 * shot to end, and reads the result from what still stands or where the cart is.
 */
#include "campaign/hero/camera_follow.h"
#include "campaign/puzzles/railway.h"
#include "support/map_test.h"

namespace {

class MapPuzzles : public MapTest {
 protected:
  void SetUp() override { Visit("Campaign_ProvingGround"); }

  // False when no bullet left the cannon. Returns once the camera is back with the hero.
  bool Fire(const std::string& cannon) {
    bot.Touch(cannon);
    if (IsShown("AlertPopupUI.goMain")) Answer("btnOK");
    const auto camera = FindFirst<CampaignCameraFollow>();
    const auto follows = [&]<class Kind>() { return camera->Target() && camera->Target()->Get<Kind>(); };
    // Must be read straight after the touch, while the camera would still be on the bullet. Later
    // it is back on the hero whether or not a shot was fired.
    const bool hasFired = follows.operator()<BulletCanon>();
    EXPECT_TRUE(WaitUntil([&] { return follows.operator()<CampaignHero>(); }, 10));
    RunFor(1);
    EXPECT_FALSE(FindFirst<BulletCanon>());
    return hasFired;
  }

  static Vec3 Cart() { return MapBot::Find("r/Piece")->Position(); }
  static Vec3 Slot(int slot) { return MapBot::Find(fmt::format("r/Slot{}", slot))->Position(); }
};

TEST_F(MapPuzzles, AMirrorChoosesTheTargetAndALimitedCannonRunsOut) {
  EXPECT_FALSE(bot.CanReach(*MapBot::Find("c")));
  ASSERT_TRUE(Fire("W"));
  EXPECT_FALSE(Stands("T"));
  EXPECT_TRUE(Stands("O"));

  bot.Touch("m");
  ASSERT_TRUE(Fire("W"));
  EXPECT_FALSE(Stands("O"));
  EXPECT_TRUE(Fire("W"));
  // Three shots have left this cannon, the third with both targets already gone, and that is its
  // limit.
  EXPECT_FALSE(Fire("W"));
  bot.Touch("c");
  bot.Touch("g");

  Reopen();
  EXPECT_FALSE(Stands("T") || Stands("O"));
  EXPECT_EQ(Get("Mirror._direct"), "Up");
}

TEST_F(MapPuzzles, ALakeBarsTheWayUntilItIsFrozen) {
  const Vec3 beyond = MapBot::Find("d")->Position();
  bot.Touch("L");
  EXPECT_TRUE(Shows("Too deep to wade. If only it were frozen."));
  Answer("btnOK2");
  Tap(Spot::InWorld(beyond));
  RunFor(3);
  // Still on the near side. The tap sent him towards the lake, which stopped him with the same
  // kind of message.
  EXPECT_GT(HeroDistanceTo(beyond), 2.5f);
  Answer("btnOK2");

  const int gold = Count(ConsumableType::GOLD);
  ASSERT_TRUE(Fire("C"));
  // The first shot leaves the lake as it was. Only after n is touched does the same cannon freeze
  // it.
  EXPECT_FALSE(IsTaken("L"));
  bot.Touch("n");
  ASSERT_TRUE(Fire("C"));
  // The count was taken before both shots, so 10 is what they cost together.
  EXPECT_EQ(Count(ConsumableType::GOLD), gold - 10);

  Reopen();
  EXPECT_TRUE(Stands("L/Frozen"));
  bot.Touch("d");
  EXPECT_TRUE(IsTaken("d"));
}

TEST_F(MapPuzzles, ARailwayCarriesAPillarIntoTheLineOfFireAndStaysWhereItWasLeft) {
  ASSERT_TRUE(Fire("U"));
  EXPECT_TRUE(Stands("I")) << "a plain bullet flies past ice";
  // Lever x moves the cart one slot back and y one slot on. At either end it stays put, as with
  // the second y at slot 2.
  for (const auto& [lever, slot] : {std::pair{"x", 0}, {"y", 1}, {"y", 2}, {"y", 2}, {"x", 1}}) {
    bot.Touch(lever);
    RunFor(0.7);
    EXPECT_EQ(Cart(), Slot(slot));
  }
  Reopen();
  // The cart was left at slot 1, and from there the shot that missed before now takes the ice.
  ASSERT_TRUE(Fire("U"));
  EXPECT_FALSE(Stands("I"));
}

TEST_F(MapPuzzles, AStoredSlotOffTheRailwayCountsAsItsNearestEnd) {
  for (const auto& [stored, slot] : {std::pair{99, 2}, {-4, 0}}) {
    Prefs::SetInt("campaign-0-r1Easy", stored);
    Reload();
    EXPECT_EQ(Cart(), Slot(slot));
  }
}

}  // namespace
