/*
 * Follows daily missions from a posted event, through the saved counters, to what the screen shows
 * and pays. Events raise the progress of quests and achievements alike. Claiming a quest adds
 * points, the points unlock milestones, and each claim is written to a saved list so that it pays
 * once a day. The tests move the clock with Restart or SetClock to tell a later start on the same
 * day from the first start of a new one, and call the managers directly where a screen would add
 * nothing.
 */
#include <limits>

#include "lobby/missions/game_missions_ui.h"
#include "lobby/missions/game_quest_elements.h"
#include "support/lobby_test.h"

namespace {

using EventDispatcherExtension::PostEvent;
using testing::ElementsAre;

constexpr double kDay = 86'400;
constexpr int kMost = std::numeric_limits<int>::max();

// Resolved at every call, so a test that restarts the game keeps no manager from before.
IDailyQuestManager<GameDailyQuestData>& Quests() { return Injector::Resolve<IDailyQuestManager<GameDailyQuestData>>(); }
IAchievementManager<GameAchievementData>& Achievements() {
  return Injector::Resolve<IAchievementManager<GameAchievementData>>();
}
IDailyProgressManager<GameProgressRewardData>& Points() {
  return Injector::Resolve<IDailyProgressManager<GameProgressRewardData>>();
}

// The result of the search is used unchecked, so the list must hold a LOGIN_TODAY quest.
const GameDailyQuestData& Login() {
  return **std::ranges::find(Quests().ListQuest(), Quest::LOGIN_TODAY, &GameDailyQuestData::type);
}
const GameProgressRewardData& FirstMilestone() { return *Points().ListProgressReward().front(); }

class Missions : public LobbyTest {
 protected:
  void Open() {
    Tap("HomeScene.btnDailyQuest");
    RunFor(1.2);
  }

  // Taps, and expects exactly that reward to be paid and revealed.
  void ExpectClaim(const std::string& button, const RewardData& reward) {
    // Every currency is noted, not only those in the reward, so a payment in the wrong one fails
    // too. An empty reward therefore means that the tap pays nothing and reveals nothing.
    std::map<ConsumableType, int> expected;
    for (const ConsumableType type : EnumMembers<ConsumableType>()) expected[type] = Count(type);
    for (const ConsumableBoxData& box : reward.currencies) expected[box.consumable] += box.quantity;
    int cards = CardsOwned();
    for (const CardBoxData& box : reward.cards) cards += box.quantity;
    Tap(button);
    EXPECT_EQ(CardsOwned(), cards);
    for (const auto& [type, count] : expected) EXPECT_EQ(Count(type), count) << ToString(type);
    EXPECT_EQ(DismissRewards(), std::ssize(ToBoxes(reward.currencies, reward.cards)));
  }

  // Adds up copies, since a second copy of an owned card would not change the number of cards
  // listed.
  static int CardsOwned() {
    int copies = 0;
    for (const UserCard* card : Records().BOMilitaryCollection.GetUserCards()) copies += card->number;
    return copies;
  }

  float BarFill() const { return Get("GameDailyQuestUI.imgProgressPoint.fill"); }
};

TEST_F(Missions, EachEventCountsForQuestsAndAchievementsFromTheFirstScene) {
  Start();
  using enum EventID;
  // Each row gives the event, its parameter, the quest kind and the total expected afterwards.
  // Some numbers are amounts and some are not: ten chests count as 10 and a payment of -30 as 30,
  // but a kill sent with 7 counts as 1. The last row adds the largest int to the 6 already there,
  // and the total must stop at that limit and not wrap round.
  const std::tuple<EventID, EventParam, Quest, int> cases[] = {
      {CAMPAIGN_KILL_ENEMY, 7, Quest::KILL_MONSTER, 1},
      {CAMPAIGN_START_COMBAT, {}, Quest::START_COMBAT, 1},
      {INGAME_LOSE_COMBAT, {}, Quest::LOSE_COMBAT, 1},
      {INGAME_HERO_DIE, false, Quest::HERO_DIE, 1},
      {OPEN_CHEST, 10, Quest::OPEN_CHEST, 10},
      {VIEW_RV_COMPLETE, 1, Quest::VIEW_RV, 1},
      {USER_CARD_LEVEL_UP, int64_t{10003}, Quest::CARD_LEVEL_UP, 1},
      {USER_CARD_STAR_UP, int64_t{10003}, Quest::CARD_STAR_UP, 1},
      {USER_HERO_UPGRADE, {}, Quest::HERO_UPGRADE, 1},
      {USER_BUY_SHOP_ITEM, {}, Quest::BUY_SHOP_ITEM, 1},
      {USER_PAY_GEM, -30, Quest::USER_PAY_GEM, 30},
      {CAMPAIGN_PASS_CHAPTER, {}, Quest::PASS_CHAPTER, 1},
      {USER_COLLECT_MEDAL, 2, Quest::COLLECT_MEDAL, 2},
      {USER_COLLECT_GEM, 3, Quest::COLLECT_GEM, 3},
      {USER_COLLECT_GOLD, 4, Quest::COLLECT_GOLD, 4},
      {USER_COLLECT_STONE, 5, Quest::COLLECT_STONE, 5},
      {USER_COLLECT_WOODS, 6, Quest::COLLECT_WOOD, 6},
      {USER_COLLECT_WOODS, kMost, Quest::COLLECT_WOOD, kMost},
  };
  // A new player's starting funds must not have counted.
  Records();
  for (const auto& [event, param, kind, total] : cases) {
    PostEvent(event, param);
    // Every event has to raise two counters, whose keys differ by a single dash.
    EXPECT_EQ(Prefs::GetInt("03/05/2026--" + ToString(kind)), total) << ToString(event);
    EXPECT_EQ(Prefs::GetInt("03/05/2026-" + ToString(kind)), total) << ToString(event);
  }
}

TEST_F(Missions, AQuestAndAMilestonePayOnceADay) {
  StartInLobby();
  Open();
  // Nothing has been claimed yet, so there are no points and the first milestone is out of reach.
  // The second quest is not done either, and both taps must do nothing.
  ExpectClaim("DailyProgressRewardElement[0].btnCollect", {});
  ExpectClaim("GameDailyQuestElement[1].btnCollect", {});
  ExpectClaim("GameDailyQuestElement[0].btnCollect", Login().RewardData);
  // The bar is full at 100 points, so a quest worth 20, say, would fill it to 0.2.
  EXPECT_NEAR(BarFill(), static_cast<float>(Login().progressPoint) / 100, 1e-4);
  EXPECT_TRUE(Get("DailyProgressRewardElement[0]._isShake"));
  ExpectClaim("DailyProgressRewardElement[0].btnCollect", FirstMilestone().RewardData);
  EXPECT_TRUE(Get("DailyProgressRewardElement[0].goClear.shown"));
  // Quests and milestones share this list. A quest is stored by its kind after two dashes, a
  // milestone by its id after one.
  EXPECT_EQ(Prefs::GetString("collectedreward"),
            fmt::format(R"(["03/05/2026--LOGIN_TODAY","03/05/2026-{}"])", FirstMilestone().id));

  // A minute later it is still the same day, so claims and points must hold.
  Restart(60);
  Frames(2);
  Open();
  ExpectClaim("DailyProgressRewardElement[0].btnCollect", {});
  // Goes past the screen to the manager, which must refuse the second claim itself and add no
  // points.
  Quests().ClaimQuestReward(Login().id);
  EXPECT_EQ(Points().ProgressPoint(), Login().progressPoint);
  // Counts days with a start, not starts: it is still 1 here and becomes 2 after the day's wait
  // below.
  EXPECT_EQ(Prefs::GetInt("questcounteropengame"), 1);
  // A claimed quest moves to the end of the rows, so the list has to be scrolled to show its mark.
  EXPECT_EQ(FindAll<GameDailyQuestElement>().back()->Data(), &Login());
  Wheel("GameDailyQuestElement[1].imgIcon", -30);
  RunFor(1);
  EXPECT_TRUE(Shows("Claimed"));
  Points().SetProgressPoint(Points().MaxProgressPoint());
  ExpectClaim(fmt::format("DailyProgressRewardElement[{}].btnCollect", Points().ListProgressReward().size() - 1),
              Points().ListProgressReward().back()->RewardData);

  Restart(kDay);
  EXPECT_EQ(Points().ProgressPoint(), 0);
  EXPECT_TRUE(Quests().CanCollectQuestReward(Login().id));
  // The first start of a new day empties the list of claims.
  EXPECT_EQ(Prefs::GetString("collectedreward"), "");
  EXPECT_EQ(Prefs::GetInt("questcounteropengame"), 2);
}

TEST_F(Missions, ClaimsMadeAfterMidnightSurviveTheDaysFirstStart) {
  StartInLobby();
  // The day changes while the game is still running, so the claim below belongs to the 6th
  // although no start has happened on that day.
  SetClock(ParseUtc("2026-03-06T00:10:00Z"));
  const GameDailyQuestData* quest = Quests().ListQuest().back();
  // Copied out so that nothing from before the restart is read after it.
  const int64_t id = quest->id;
  Quests().PushQuestProgress(quest->type, quest->count);
  ASSERT_TRUE(Quests().CanCollectQuestReward(id));
  Quests().ClaimQuestReward(id);

  // The first start on the 6th has to drop the claims of the 5th and keep the one just made.
  Restart(60);
  EXPECT_TRUE(Quests().CanCollectQuestReward(Login().id));
  EXPECT_FALSE(Quests().CanCollectQuestReward(id));
}

TEST_F(Missions, AchievementsShowOneTierAKindAndStartAgainEachDay) {
  StartInLobby();
  std::vector<const GameAchievementData*> tiers = Achievements().ListAchievement();
  std::erase_if(tiers, [](const auto* tier) { return tier->type != Quest::KILL_MONSTER; });
  // Sorted by the kills they ask for, so that tiers[0] is the one shown first and tiers[1] the one
  // that follows it.
  std::ranges::sort(tiers, {}, &GameAchievementData::count);
  const auto shownTiers = [] {
    std::vector<int64_t> ids;
    for (const auto& row : FindAll<GameAchievementElement>()) {
      if (row->Data()->type == Quest::KILL_MONSTER) ids.push_back(row->Data()->id);
    }
    return ids;
  };
  const int64_t firstId = tiers[0]->id;
  // Each event without a number is one kill, so this reaches the first tier exactly and leaves the
  // second open.
  for (int i = 0; i < tiers[0]->count; ++i) PostEvent(EventID::CAMPAIGN_KILL_ENEMY);

  Open();
  Tap("GameMissionsUI.btnAchievement");
  Tap("GameMissionsUI.btnAchievementActive");
  EXPECT_TRUE(All("GameDailyQuestElement").empty());
  EXPECT_THAT(shownTiers(), ElementsAre(firstId));
  ExpectClaim("GameAchievementElement[0].btnCollect", tiers[0]->RewardData);
  // Claiming a tier brings up the next in its place, and the kills made so far carry over to it.
  EXPECT_THAT(shownTiers(), ElementsAre(tiers[1]->id));
  EXPECT_TRUE(Shows(fmt::format("{}/{}", tiers[0]->count, tiers[1]->count)));
  // Only quests feed the points bar. An achievement pays its reward and no points.
  EXPECT_EQ(Points().ProgressPoint(), 0);

  for (const auto* tier : Achievements().ListAchievement()) {
    // Pushing the full count of each tier is enough whatever was there before, so every tier can
    // be claimed and the page ends up empty.
    Achievements().PushQuestProgress(tier->type, tier->count);
    Achievements().ClaimQuestReward(tier->id);
  }
  DismissRewards();
  Tap("GameMissionsUI.btnDailyQuest");
  Tap("GameMissionsUI.btnAchievement");
  EXPECT_TRUE(Get("GameAchievementUI.goEmpty.shown"));

  Restart(60);
  EXPECT_FALSE(Achievements().AvailableQuestReward(firstId));
  Restart(kDay);
  EXPECT_TRUE(Achievements().AvailableQuestReward(firstId));
  EXPECT_EQ(Achievements().GetQuestProgress(Quest::KILL_MONSTER), 0);
}

TEST_F(Missions, TheBarEndsAtTheDaysPointsHoweverFastTheTabIsTapped) {
  StartInLobby();
  Open();
  // Points below zero or beyond the maximum must still leave the bar between empty and full.
  for (const auto& [points, fill] : {std::pair{40, 0.4f}, {kMost, 1.f}, {-kMost, 0.f}}) {
    Points().SetProgressPoint(points);
    Tap("GameMissionsUI.btnDailyQuestActive");
    Tap("GameMissionsUI.btnDailyQuestActive");
    // A tap starts the fill again from nothing, and the second tap must not leave two fills
    // running that end elsewhere.
    EXPECT_EQ(BarFill(), 0);
    RunFor(1.2);
    EXPECT_NEAR(BarFill(), fill, 1e-4);
  }
}

TEST_F(Missions, ADamagedClaimListReadsAsEmptyAndIsLoggedOnce) {
  int warnings = 0;
  StartInLobby();
  Log::Listen([&](Log::Level, std::string_view line) { warnings += line.find("damaged") != line.npos; });
  // Enough points to reach the first milestone, so only a claim in the list could make it
  // unavailable.
  Points().SetProgressPoint(100);
  // In turn: text cut short, an object, a list holding a number, a JSON null, a byte that is not
  // valid UTF-8, and last, through the null pointer, an int stored where text is expected.
  for (const char* damage : {"[\"03/05", "{}", "[1]", "null", "\xff", static_cast<const char*>(nullptr)}) {
    warnings = 0;
    for (const char* key : {"collectedreward", "achievementcollectedreward"}) {
      damage ? Prefs::SetString(key, damage) : Prefs::SetInt(key, 7);
    }
    EXPECT_TRUE(Points().CanCollectProgressReward(FirstMilestone().id));
    EXPECT_TRUE(Quests().CanCollectQuestReward(Login().id));
    EXPECT_TRUE(Achievements().AvailableQuestReward(Achievements().ListAchievement()[0]->id));
    // One warning for each key, although the points and the quests both read the first of them.
    EXPECT_EQ(warnings, 2);
    // A claim made over the damaged list must stick, which shows that the list can be written
    // again.
    Quests().ClaimQuestReward(Login().id);
    EXPECT_FALSE(Quests().CanCollectQuestReward(Login().id));
  }

  EXPECT_FALSE(Quests().CanCollectQuestReward(-1) || Quests().AvailableDailyQuestReward(-1));
  EXPECT_FALSE(Points().CanCollectProgressReward(-1) || Points().AvailableProgressReward(-1));
  Quit();
}

class MissionsTutorial : public Missions {
 protected:
  // Takes this tutorial off the list of finished ones before the game starts, as it would not run
  // otherwise.
  MissionsTutorial() { std::erase(save.tutorialsDone, kType); }

  static constexpr TutorialType kType = TutorialType::CLAIM_DAILY_MISSION;
  static TutorialController& Guide() { return TutorialController::Instance(); }

  // Taps wherever the hand points.
  void FollowTheHand() {
    RunFor(0.6);
    // Exactly one hand must be on show, or the tap on its target would prove nothing about the
    // step.
    ASSERT_EQ(All("TutorialArrow").size(), 1);
    Tap("TutorialArrow[0].target");
  }
};

TEST_F(MissionsTutorial, LeadsFromTheUnlockThroughTheFirstClaim) {
  save.chapter = 2;
  // With the unlock not yet announced, entering the lobby announces it and the tutorial follows by
  // itself.
  save.unlocksAnnounced = false;
  StartInLobby();
  ASSERT_TRUE(WaitUntil([&] { return !All("TutorialArrow").empty(); }));
  // The mask swallows a stray tap.
  Tap("HomeScene.btnSetting");
  // Three steps lead up to the claim. Its reveal has to be dismissed before the hand points again,
  // for the last step that closes the screen.
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(Guide().CurrentStep(), step);
    FollowTheHand();
  }
  EXPECT_EQ(DismissRewards(), 1);
  FollowTheHand();
  RunFor(0.5);
  EXPECT_TRUE(Guide().IsCompleted(kType));
  EXPECT_FALSE(Quests().AvailableDailyQuestReward(Login().id));
  EXPECT_FALSE(Get("GameMissionsUI.goMain.shown"));
}

TEST_F(MissionsTutorial, LetsGoOfAPlayerWhoGotThereFirst) {
  StartInLobby();
  Open();
  ExpectClaim("GameDailyQuestElement[0].btnCollect", Login().RewardData);
  // Begun by hand after the reward is gone, so the claim it leads to can no longer be made.
  ASSERT_TRUE(Guide().Begin(kType));
  // The player only closes, reopens and changes tabs, and that must be enough to finish the
  // tutorial.
  for (const char* button : {"GameMissionsUI.btnClose", "HomeScene.btnDailyQuest", "GameMissionsUI.btnDailyQuestActive",
                             "GameMissionsUI.btnClose"}) {
    RunFor(1);
    Tap(button);
  }
  EXPECT_TRUE(Guide().IsCompleted(kType));
}

}  // namespace
