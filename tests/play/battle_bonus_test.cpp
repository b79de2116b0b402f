/*
 * Plays the extras of a battle: aid boxes that send squads, the tutorial that comes with a box,
 * and the loot of fallen enemies. Tests start a fight, let game time run to the moment they need,
 * tap in the world or on the HUD, and read the outcome from the log, the consumable counts and the
 * screen. The fixture swaps in its own ad handler once the fight has started, so that the test
 * itself decides when a video ends and its reward falls due.
 */
#include "battle/aid/gameplay_scene.h"
#include "battle/drops/drop_system.h"
#include "engine/content/assets.h"
#include "framework/popups/toast_ui.h"
#include "harness/sight.h"
#include "services/ads/ad_mediation.h"
#include "support/battle_play_test.h"

namespace {

// Videos that end when the test says so, while game time runs on.
struct Videos : Zelkor::Mediation::DefaultAdMediationHandler {
  bool IsRewardVideoAvailable() override { return isReady; }
  void ShowRewardVideo(Zelkor::Mediation::AdCallback onCompleted, Zelkor::Mediation::AdCallback) override {
    complete = onCompleted;
  }
  // The callback leaves complete before it runs, so one that asks for a further video can store a
  // new callback without losing it.
  void WatchToTheEnd() { std::exchange(complete, {})("", nullptr); }

  bool isReady = true;
  Zelkor::Mediation::AdCallback complete;
};

class Bonus : public BattlePlayTest {
 protected:
  void UseOwnVideos() { AdMediation::SetHandler(std::shared_ptr<Zelkor::Mediation::IAdMediationHandler>(videos)); }
  static Ref<AidBoxCharacter> Box() { return FindFirst<AidBoxCharacter>(); }
  void TapBox() { Tap(Spot::InWorld(Box()->Position())); }
  bool WaitForBox() {
    return WaitUntil([] { return static_cast<bool>(Box()); }, 70);
  }
  // A running count over the log, so a test that wants the squads of one box compares it with an
  // earlier reading.
  int Squads() const { return Logged("AidBox Spawn Card:"); }

  // Level 1, a little after its aid box has come.
  void ReachTheAidTutorial() {
    Fight(1);
    UseOwnVideos();
    ASSERT_TRUE(WaitForBox());
    RunFor(1);
    ASSERT_EQ(RunningTutorial(), TutorialType::AID_BOX);
    ASSERT_LT(Time::Scale(), 1);
  }

  void ExpectFreeToPlay() {
    RunFor(1);
    EXPECT_EQ(RunningTutorial(), TutorialType::NONE);
    EXPECT_EQ(Time::Scale(), 1);
  }

  std::shared_ptr<Videos> videos = std::make_shared<Videos>();
};

TEST_F(Bonus, TheFirstBoxIsFreeAndSendsFiveSquads) {
  ReachTheAidTutorial();
  TapBox();
  EXPECT_FALSE(videos->complete);
  EXPECT_THAT(Get("GameplayMainUI.tmpAidText")["text"].get<std::string>(), testing::HasSubstr("LEGEND"));
  ExpectFreeToPlay();
  RunFor(4);
  EXPECT_EQ(Squads(), 5);
  EXPECT_EQ(Prefs::GetInt("aidboxfree"), 1);
  EXPECT_FALSE(Box());
}

TEST_F(Bonus, ABoxTappedWithoutARewardEndsItsTutorial) {
  // Marks the free box as used, so the tap asks for a video; that video is not watched to its end,
  // and no squad comes.
  WritePref("aidboxfree", 1);
  ReachTheAidTutorial();
  RunFor(10);
  Tap("MaskTarget");
  EXPECT_TRUE(videos->complete);
  ExpectFreeToPlay();
  EXPECT_EQ(Squads(), 0);
}

TEST_F(Bonus, TheTutorialDoesNotFollowThePlayerOutOfTheBattle) {
  Fight(1);
  Tap("CampaignMode.btnQuit");
  // The quit popup is already open when the box comes, so the box's tutorial and the exit overlap.
  ASSERT_TRUE(WaitForBox());
  RunFor(1);
  Tap("AlertPopupUI.btnOK");
  ASSERT_TRUE(WaitUntil([&] { return Scene() != kBattle; }, 2));
  ExpectFreeToPlay();
}

TEST_F(Bonus, ACardHeldAsTheTutorialBeginsGoesBackToTheHand) {
  Fight(1);
  // The card is picked up at about 29 seconds and held until 31, across the arrival of the box.
  RunFor(29);
  Down("CardPanelUI.elements[0]");
  Move(Spot::InWorld({2.5f, -2, 0}));
  RunFor(2);
  Up();
  EXPECT_EQ(Gameplay::SelectedCard(), nullptr);
  TapBox();
  ExpectFreeToPlay();
  EXPECT_GE(Squads(), 1);
}

TEST_F(Bonus, NoTutorialComesUpOverTheResult) {
  Fight(1);
  Kill(Theirs().front());
  RunFor(31);
  ExpectFreeToPlay();
  EXPECT_FALSE(Box());
}

TEST_F(Bonus, ATapOnTheResultDoesNotReachTheBoxBehindIt) {
  FightOwnLevel();
  UseOwnVideos();
  ASSERT_TRUE(WaitForBox());
  Kill(Ours().front());
  RunFor(2);
  // On the screen where the box is: a tap on the world would be refused, since the result shields it.
  const Vec2 box = Spot::InWorld(Box()->Position()).Point();
  // Point and Pixel count y from opposite edges: on a screen 1600 high, 400 becomes 1200.
  Tap(Spot::Pixel(box.x, Screen::Size().y - box.y));
  EXPECT_FALSE(videos->complete);
}

TEST_F(Bonus, ATowerFloorIsNotTakenForLevelOne) {
  // Floor 1 shares its number with level 1, yet gets neither the tutorial nor the free box.
  FightFloor(1);
  UseOwnVideos();
  RunFor(31);
  ExpectFreeToPlay();
  TapBox();
  EXPECT_TRUE(videos->complete);
}

TEST_F(Bonus, BoxesKeepTheirScheduleButWaitForAVideo) {
  FightOwnLevel();
  UseOwnVideos();
  videos->isReady = false;
  RunFor(20);
  EXPECT_FALSE(Box());
  // With videos ready from about 20 seconds on, a box stands at 49 and is gone at 51, while the
  // next one keeps to 75.
  videos->isReady = true;
  RunFor(29);
  EXPECT_TRUE(Box());
  RunFor(2);
  EXPECT_FALSE(Box());
  ASSERT_TRUE(WaitForBox());
  EXPECT_NEAR(Time::SinceSceneLoad(), 75, 0.1);
}

TEST_F(Bonus, AWatchedVideoBringsAllItsSquadsThoughTheBoxExpires) {
  FightOwnLevel();
  UseOwnVideos();
  ASSERT_TRUE(WaitForBox());
  TapBox();
  RunFor(31);
  EXPECT_FALSE(Box());
  videos->WatchToTheEnd();
  RunFor(3);
  const int squads = Squads();
  EXPECT_GE(squads, 1);

  ASSERT_TRUE(WaitForBox());
  // The summons begin late in the box's life: it is gone 3 seconds later, and all three squads
  // must still come.
  RunFor(29.5);
  Box()->SummonManyTime(3);
  RunFor(3);
  EXPECT_EQ(Squads(), squads + 3);
  EXPECT_FALSE(Box());
}

TEST_F(Bonus, TheDropTableScalesByChapterAndIncludesItsUpperBounds) {
  FightOwnLevel();
  Documents::Provide("Prefabs/Own/Drops.yaml", R"(
    DropSystem:
      scaleByChapter: 0.5
      itemsDropData: [{pointDrop: 10, boxData: {quantity: 5}}, {pointDrop: 5, boxData: {quantity: 3}}])");
  const auto& drops = Instantiate(*Assets::Template<DropSystem>("Prefabs/Own/Drops"));
  Frames(2);
  // 5 * 1.5 = 7.5 gives 8 and 3 * 1.5 = 4.5 gives 4, so halves go to the even number. Roll 10
  // still belongs to the first item, 11 and 14 to the second, and 15 finds no item, which counts
  // as 0.
  for (const auto& [roll, quantity] : {std::pair{0, 8}, {10, 8}, {11, 4}, {14, 4}, {15, 0}, {99, 0}}) {
    EXPECT_EQ(drops.ItemAt(roll) ? drops.ItemAt(roll)->boxData.quantity : 0, quantity) << roll;
  }
}

TEST_F(Bonus, LootPaysAsItFallsAndAgainWhenTappedOrAutoCollected) {
  FightOwnLevel();
  UseOwnVideos();
  Set("DropSystem.MaxPointDrop", 1);
  const DropData loot = *FindFirst<DropSystem>()->ItemAt(0);
  // Tells how many times over one drop was paid: with a quantity of 8, a rise from 10 to 26 is 2.
  // The first wait lets the item appear before the player acts, the second lets it vanish before
  // the count is read.
  const auto timesPaid = [&](const Action& player) {
    const int before = Count(loot.boxData.consumable);
    EventDispatcherExtension::PostEvent(EventID::INGAME_KILL_ENEMY, Vec3(0, 1, 0));
    RunFor(0.6);
    player();
    RunFor(3.2);
    EXPECT_FALSE(FindFirst<ItemDrop>());
    return (Count(loot.boxData.consumable) - before) / loot.boxData.quantity;
  };
  const auto tapTwice = [&] {
    for (int tap = 0; tap < 2; ++tap) Tap(Spot::InWorld(FindFirst<ItemDrop>()->Position()));
  };

  EXPECT_EQ(timesPaid([] {}), 1);
  std::set<int> outcomes;
  // Fifty drops of 3.8 seconds take 190 seconds, in which boxes would otherwise come.
  Set("GameplayScene.aidBoxData.startSpawnTime", 1000);
  // One payment comes with the fall and one or two with the first tap; a second tap that paid as
  // well could push the total past 3.
  for (int drop = 0; drop < 50; ++drop) outcomes.insert(timesPaid(tapTwice));
  EXPECT_THAT(outcomes, testing::ElementsAre(2, 3));

  Tap("CampaignMode.btnAutoCollect");
  videos->WatchToTheEnd();
  EXPECT_EQ(DynamicValue::Get().AutoActiveCombatCount, 5);
  EXPECT_TRUE(IsShown("CampaignMode.tfAutoOn"));
  EXPECT_GE(timesPaid([] {}), 2);
}

// Enemies go on falling behind the result, and what they drop is counted there for the player to see: a kill a
// moment later keeps it. What falls during the fight waits for the timed save, as the rest of a battle's pickings do.
TEST_F(Bonus, LootThatFallsOnTheResultOutlivesAKillThere) {
  for (const bool isOnResult : {false, true}) {
    SCOPED_TRACE(isOnResult ? "on the result" : "during the fight");
    FightOwnLevel("modeType: Defense_Time, totalTime: 3, spawnDatas: [{unitCardId: M_CACTUS, groupUnitNumber: 3}]");
    // Puts the timed save out of reach, so loot that survives was saved because of the result.
    Set("GameSaver.timeInterval", 100'000);
    Set("DropSystem.MaxPointDrop", 1);
    const ConsumableType loot = FindFirst<DropSystem>()->ItemAt(0)->boxData.consumable;
    ASSERT_TRUE(WaitUntil([] { return !Theirs().empty(); }, 2));
    if (isOnResult) {
      ASSERT_TRUE(WaitForText("Victory", 5));
    }
    ASSERT_EQ(IsOver(), isOnResult);
    const int before = Count(loot);
    Kill(Theirs().front());
    RunFor(0.3);
    const int shown = Count(loot);
    ASSERT_GT(shown, before);

    // The base's Kill ends the whole game, unlike the one above that fells a unit.
    PlayTest::Kill();
    StartAt("HomeScene");
    Frames(2);
    EXPECT_EQ(Count(loot), isOnResult ? shown : before);
    Quit();
  }
}

TEST_F(Bonus, LootTakenAsTheBattleEndsTellsItsBonusUnderTheResult) {
  FightOwnLevel("modeType: Defense_Time, totalTime: 1");
  Set("DropSystem.MaxPointDrop", 1);
  ASSERT_TRUE(WaitUntil(IsOver, 3));
  // The field lives on for the second before the result, and the player may still pick up what falls.
  EventDispatcherExtension::PostEvent(EventID::INGAME_KILL_ENEMY, Vec3(0, 1, 0));
  RunFor(0.5);
  Tap(Spot::InWorld(FindFirst<ItemDrop>()->Position()));
  ASSERT_TRUE(WaitForText("Victory", 1));
  Ref<Text> bonus = Sight::FindText("X2 Reward !?!");
  if (!bonus) bonus = Sight::FindText("X3 Reward !!!");
  ASSERT_TRUE(bonus);
  const ptrdiff_t result = Sight::LayerOf(Sight::FindText("Victory")->Owner());
  // A higher layer lies in front, so from back to front the order is bonus, result, notices.
  EXPECT_LT(Sight::LayerOf(bonus->Owner()), result);
  EXPECT_GT(Sight::LayerOf(ToastUI::Instance().Owner()), result) << "the game's own notices stay on top";
}

}  // namespace
