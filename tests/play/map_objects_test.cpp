/*
 * Plays small maps through the bot and checks what each touched object grants, charges, bars or
 * opens. Most tests hand VisitOwn a drawn grid and a list of objects, and the letter in the grid
 * is the name that Touch, Find and Stands take afterwards. A test notes its counts first, acts,
 * answers the popup and compares. Reopen, Reload or a change of mode then tells what was saved
 * from what was only on screen.
 */
#include "campaign/objects/price_label.h"
#include "engine/dialogue/dialogue.h"
#include "support/map_test.h"

using enum ConsumableType;

namespace {

class MapObjects : public MapTest {};

TEST_F(MapObjects, LootIsGrantedOnceAndSavedForItsModeAlone) {
  VisitOwn(R"(
  grid: "s..@..c..k"
  objects:
    s: {is: Sack, currency: {GOLD: 50}, cards: {Soldier_Spearman: 2}}
    c: {is: Chest, currency: {GEM: 7}}
    k: {is: Card, rewards: {Soldier_Shotgun: 1}})");
  const int gold = Count(GOLD), gems = Count(GEM);
  const size_t deck = Records().BOCampaignTeam.GetTeam().size();
  bot.Touch("s");
  EXPECT_TRUE(Shows("Collect 2xSoldier_Spearman,50xGOLD,"));
  bot.Touch("c");
  EXPECT_TRUE(IsShown("GameRewardPanel.btnClose"));
  bot.Touch("k");

  Reopen();
  EXPECT_EQ(Count(GOLD), gold + 50);
  EXPECT_EQ(Count(GEM), gems + 7);
  // Three card copies are granted, two and one, yet the team grows by one, so its size is no count
  // of copies.
  EXPECT_EQ(Records().BOCampaignTeam.GetTeam().size(), deck + 1);
  EXPECT_EQ(Progress(), 3);
  EXPECT_FALSE(Stands("s") || Stands("c") || Stands("k"));

  // The new mode is taken up by the Reopen. Progress is kept for each mode, so all three objects
  // are back.
  mode = ChapterMode::Hard;
  Reopen();
  EXPECT_EQ(Progress(), 0);
  EXPECT_TRUE(Stands("s") && Stands("c") && Stands("k"));
}

TEST_F(MapObjects, AChestLeftAtItsPreviewIsThereAgainAndAVideoDoublesIt) {
  VisitOwn(R"(
  grid: "@..r"
  objects: {r: {is: RoyalChest, currency: {GEM: 10}}})");
  const int gems = Count(GEM);
  bot.Touch("r");
  // Long enough for the preview to come up. Neither claim button is pressed, so leaving now must
  // neither pay nor use up the chest.
  RunFor(4);
  Reopen();
  ASSERT_TRUE(Stands("r"));
  EXPECT_EQ(Progress(), 0);

  bot.Touch("r");
  RunFor(4);
  Tap("PreviewChest.btnClaimX2");
  WatchVideo();
  RunFor(0.5);
  Reopen();
  EXPECT_FALSE(Stands("r"));
  // The count dates from before the abandoned visit, so exactly 20, twice the 10 in the chest,
  // also shows that the first touch paid nothing.
  EXPECT_EQ(Count(GEM), gems + 20);
  EXPECT_EQ(Progress(), 1);
}

TEST_F(MapObjects, AnActivityAsksForItsPriceAndTakesItOnlyWhenAgreedAndAffordable) {
  VisitOwn(R"(
  grid: |
    ..a....b....c...d.
    .......@..........
    ..................
  objects:
    a: {is: GemMine, requireResource: {GOLD: 1500000}}
    b: {is: GemMine, valuePerMin: 3, requireResource: {GOLD: 5, GEM: 2}}
    c: {is: WoodMine}
    d: {is: StoneMine, remove: [ActivityMessage], requireResource: {GOLD: 1}})");
  const int gold = Count(GOLD);
  // Mines a, b and d carry a price and c does not, which makes three labels.
  EXPECT_EQ(FindAll<RequireShower>().size(), 3) << "what is free has no label";
  EXPECT_TRUE(Shows("5x"));

  bot.Touch("a");
  EXPECT_TRUE(Shows("The miners want 1500000xGOLD, and you are short."));
  Answer("btnOK2");
  bot.Touch("b");
  EXPECT_TRUE(Shows("For 5xGOLD,2xGEM, this mine will work for you. Take it?"));
  Answer("btnCancel");
  EXPECT_EQ(Count(GOLD), gold);
  EXPECT_EQ(Progress(), 0);

  bot.Touch("b");
  Answer("btnOK");
  bot.Touch("c");
  // This mine has its ActivityMessage removed, so the touch pays at once and there is no question
  // to answer.
  bot.Touch("d");
  // Five for b and one for d. The refused a and the cancelled first try at b took nothing.
  EXPECT_EQ(Count(GOLD), gold - 6);
  EXPECT_EQ(Records().BOUserMining.MiningGemPerMin(), 3);
  EXPECT_EQ(Progress(), 3);
  RunFor(1);
  // A mine that was taken stays in view for the rest of the visit and is gone only when the map is
  // loaded again.
  EXPECT_TRUE(Stands("b"));
  Reload();
  EXPECT_FALSE(Stands("b"));
}

TEST_F(MapObjects, AGateBarsTheWayUntilItsKeyIsTakenInThisMode) {
  VisitOwn(R"(
  grid: |
    ##..##
    ##G.##
    ##..##
    k.@...
  objects: {G: {is: Gate, key: k}, k: {is: Key}})");
  const Vec3 beyond = MapBot::Find("G")->Position() + Vec3(0, 1, 0);
  // The second attempt shows that closing the message does not let the hero slip through.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Tap(Spot::InWorld(beyond));
    ASSERT_TRUE(WaitForText("Locked. It wants its own key.", 3));
    Answer("btnOK2");
    // The gate is 1 away from that spot, so a hero more than 1.4 away is still over 0.4 short of
    // the gate.
    EXPECT_GT(HeroDistanceTo(beyond), 1.4f);
  }

  EXPECT_FALSE(IsShown("HeldKeyBadge.goBadge"));

  bot.Touch("k");
  EXPECT_TRUE(Shows("Gate key taken: it opens its own gate."));
  Frames(2);
  EXPECT_TRUE(IsShown("HeldKeyBadge.goBadge")) << "the key stays in sight until it is used";
  bot.Touch("G");
  // Declining must not spend the key, and the unspent key must outlast the Reopen.
  Answer("btnCancel");
  Reopen();
  EXPECT_TRUE(IsShown("HeldKeyBadge.goBadge"));
  bot.Touch("G");
  Answer("btnOK");
  bot.WalkTo(beyond);
  EXPECT_LT(HeroDistanceTo(beyond), 0.3f);
  EXPECT_FALSE(IsShown("HeldKeyBadge.goBadge"));

  // Neither the key nor the opened gate of the other mode counts here.
  mode = ChapterMode::Normal;
  Reopen();
  EXPECT_FALSE(IsShown("HeldKeyBadge.goBadge"));
  bot.Touch("G");
  EXPECT_TRUE(Shows("Locked. It wants its own key."));
}

// The other gate's key is held, and shown, while the first gate still wants its own.
TEST_F(MapObjects, WhereTwoGatesStandEachOpensForItsOwnKeyAndSaysSo) {
  VisitOwn(R"(
  grid: |
    ##..##
    ##H.##
    ##..##
    ##G.##
    ##..##
    k.@..j
  objects: {G: {is: Gate, key: k}, H: {is: Gate, key: j}, k: {is: Key}, j: {is: Key}})");
  bot.Touch("j");
  Frames(2);
  ASSERT_TRUE(IsShown("HeldKeyBadge.goBadge"));
  bot.Touch("G");
  EXPECT_TRUE(Shows("Locked. It wants its own key."));
  Answer("btnOK2");

  bot.Touch("k");
  for (const char* gate : {"G", "H"}) {
    SCOPED_TRACE(gate);
    bot.Touch(gate);
    EXPECT_TRUE(Shows("Use Key to open Gate?"));
    Answer("btnOK");
  }
  RunFor(1);
  EXPECT_FALSE(Stands("G"));
  EXPECT_FALSE(Stands("H"));
}

TEST_F(MapObjects, ACharacterAnswersOnlyItsOwnConversationAndGivesOnce) {
  VisitOwn(R"(
  grid: |
    a..@..b
    .......
  objects:
    a: {is: Merchant, conversation: Data/Dialogue/C1Pedlar}
    b: {is: GivingScout, conversation: Data/Dialogue/C1Scout, currencies: {STONE: 4}})");
  const int stone = Count(STONE);
  // The scout's turn comes while the pedlar is still talking.
  bot.Touch("a");
  MapBot::Find("b")->Get<CampaignUnit>()->OnTriggerEnter(*FindFirst<CampaignHero>()->Owner().Get<Trigger>());
  while (Get("DialogueBox.speaker")["text"] != "Wren the Scout") Tap("DialogueBox.screenButton");
  // The scout has begun to speak but has given nothing yet: his stones come when the talk is
  // settled.
  EXPECT_EQ(Count(STONE), stone);
  bot.Settle();
  EXPECT_EQ(Count(STONE), stone + 4);

  bot.Touch("a");
  EXPECT_TRUE(Dialogue::IsRunning());
  bot.Settle();
  EXPECT_EQ(Count(STONE), stone + 4);
  EXPECT_TRUE(Stands("a"));
  EXPECT_FALSE(Stands("b"));
}

TEST_F(MapObjects, APortalTakesTheHeroBackOnlyAfterHeHasSteppedOut) {
  // This test needs the two linked portals of a ready-made map, so nothing is drawn here.
  Visit("Campaign_ProvingGround");
  const Vec3 near = MapBot::Find("P/First")->Position(), far = MapBot::Find("P/Second")->Position();
  bot.Touch("P/First");
  RunFor(2);
  // He has arrived on the second portal and is still there, so arriving does not set it off.
  EXPECT_LT(HeroDistanceTo(far), 0.01f);
  // Only after leaving the portal can he enter it again and be sent back.
  bot.WalkTo(far + Vec3(2, 1, 0));
  bot.Touch("P/Second");
  RunFor(2);
  EXPECT_LT(HeroDistanceTo(near), 0.01f);
}

}  // namespace
