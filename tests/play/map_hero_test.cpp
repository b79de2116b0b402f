/*
 * Walks the campaign hero over small maps drawn in the tests and checks where he stops, what the
 * fog costs, where the guide points and which taps are ignored. Distances are measured from the
 * hero's own position, one unit to a cell. The opened cells live in DynamicValue and the guide's
 * step in Prefs, so the tests reload or reopen to see what lasts.
 */
#include "campaign/fog/fog_controller.h"
#include "engine/dialogue/dialogue.h"
#include "engine/draw/camera.h"
#include "support/map_test.h"

namespace {

class MapHero : public MapTest {
 protected:
  static const std::vector<Cell>& Cleared() { return DynamicValue::Get().FOW_OpenedBlocks; }
};

TEST_F(MapHero, WalksToATapOnClearGroundAndStopsAtAChestButNotASack) {
  VisitOwn(R"(
  grid: |
    .
    .
    .
    .
    .
    @
    s
    .
    c
    .
  objects: {s: {is: Sack}, c: {is: Chest}})");
  const Vec3 start = MapBot::HeroPosition();
  Tap(Spot::InWorld(start + Vec3(3.9, 5, 0)));
  Tap(Spot::Pixel(360, 30));
  RunFor(1);
  EXPECT_EQ(MapBot::HeroPosition(), start) << "one tap was on fog, the other on the header";

  // The sack lies 1 below him, the chest 3 and the tap 4. He walks over the sack and stops short
  // of the chest, about 2.2 from where he began.
  Tap(Spot::InWorld(start - Vec3(0, 4, 0)));
  RunFor(0.4);
  EXPECT_EQ(Get("CampaignHero._skeletonAnimation.clip"), "Walk");
  RunFor(3);
  EXPECT_EQ(Get("CampaignHero._skeletonAnimation.clip"), "Idle");
  EXPECT_NEAR(HeroDistanceTo(start), 2.2, 0.2);
  EXPECT_NEAR(Camera::Main()->Owner().Parent()->Position().y, MapBot::HeroPosition().y, 0.01);
}

TEST_F(MapHero, TheFogClearsInACircleForItsPriceAndStaysClearUntilTheGameCloses) {
  StartAt(kFirstScene, [] {
    Documents::Provide("Scenes/Own.yaml", R"(
use: Prefabs/Map/Chapter
ChapterMap: {chapter: 9, theme: Meadow, grid: "@........", objects: {}}
children: [{name: Fog, FogController: {eyeSign: 3, requireItems: [{consumable: STONE, quantity: 1}]}}])");
  });
  Records().BOConsumable.Add(ConsumableType::STONE, 22 - Count(ConsumableType::STONE));
  Load("Own");
  RunFor(0.4);
  // A circle of radius 3 holds 29 cells. Ten are free, so 19 of the 22 stones go and 3 are left,
  // while 19 clouds are still on their way out.
  EXPECT_EQ(Cleared().size(), 29);
  EXPECT_EQ(Count(ConsumableType::STONE), 3) << "ten cells are free";
  EXPECT_EQ(FindAll<CloudElement>().size(), 19);
  RunFor(2);
  EXPECT_EQ(Cleared().size(), 29);
  EXPECT_TRUE(FindAll<CloudElement>().empty());

  const Vec3 ahead = MapBot::HeroPosition() + Vec3(5, 0, 0);
  EXPECT_TRUE(FindFirst<FogController>()->IsFogCell(ahead));
  bot.WalkTo(ahead);
  EXPECT_EQ(Count(ConsumableType::STONE), 0);
  Reload();
  EXPECT_FALSE(FindFirst<FogController>()->IsFogCell(ahead));
}

TEST_F(MapHero, TheGuideLeadsFromTargetToTargetOnce) {
  VisitOwn(R"(
  guide: [a, b]
  grid: "b...@..a"
  objects: {a: {is: Sack}, b: {is: Sack}})");
  const auto arrow = [] { return Object::Stage().Find("Pointer/Arrow"); };
  EXPECT_NEAR(arrow()->Angle(), 0, 1);
  bot.Touch("a");
  bot.WalkTo(MapBot::HeroPosition() - Vec3(2, 0, 0));
  // Half a turn can be read as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::abs(arrow()->Angle()), 180, 5);

  Reopen();
  EXPECT_EQ(Prefs::GetInt("campaigntut1"), 1);
  EXPECT_GT(arrow()->Parent()->Position().x, arrow()->Position().x);
  bot.Touch("b");
  EXPECT_FALSE(arrow()->IsActive());
  Reopen();
  EXPECT_FALSE(arrow()->IsActive());
}

TEST_F(MapHero, TapsThatAConversationTookNeverWalkHimHoweverQuicklyTheyCome) {
  VisitOwn(R"(
  grid: |
    .......
    a..@...
    .......
  objects: {a: {is: Merchant, conversation: Data/Dialogue/C1Pedlar}})");
  bot.Touch("a");
  ASSERT_TRUE(Dialogue::IsRunning());
  const Vec3 start = MapBot::HeroPosition();
  const Spot ground = Spot::InWorld(start + Vec3(2, -1, 0));

  // Tapping quickly, a player makes each press before the window has shown what the release before it did.
  // The last press comes after the release that ends the talk, but it was made on the talk.
  Input::QueueDown(ground.Point());
  Frames();
  // Each pass releases the press before it and presses again with no frame between, so that the
  // new press is queued before the talk can react to the release.
  for (int line = 0; line < 2; ++line) {
    Input::QueueUp(ground.Point());
    Input::QueueDown(ground.Point());
    Frames(2);
  }
  Input::QueueUp(ground.Point());
  Frames(2);
  EXPECT_FALSE(Dialogue::IsRunning());
  // And the tap that follows a moment after, as the player's fingers run on.
  RunFor(0.15);
  Input::QueueDown(ground.Point());
  Frames();
  Input::QueueUp(ground.Point());
  RunFor(1);
  EXPECT_LT(HeroDistanceTo(start), 0.01);

  // The block on taps must end, or he would stand still for good after a talk.
  Tap(ground);
  RunFor(1);
  EXPECT_GT(HeroDistanceTo(start), 1) << "a tap made once the talk was over";
}

}  // namespace
