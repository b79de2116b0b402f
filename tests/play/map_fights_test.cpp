/*
 * Plays campaign fights from the map to the saved result and checks what a win, a loss, a quit or
 * a kill of the game leaves behind. The fixture's helpers start a fight at a marked spot of the
 * map, hand the battle to a bot and come back, and the tests compare the records with values read
 * beforehand. Where the game is killed, the timed save is held off first, so that what survives
 * was saved by the win itself.
 */
#include "battle/match/campaign_mode.h"
#include "battle/units/unit.h"
#include "battle/units/unit_manager.h"
#include "campaign/fights/campaign_monster.h"
#include "data/config/game_config.h"
#include "engine/dialogue/dialogue.h"
#include "harness/battle_bot.h"
#include "support/map_test.h"

namespace {

class MapFights : public MapTest {
 protected:
  // A failed ASSERT returns from this helper alone, so a caller that must stop with it wraps the
  // call in ASSERT_NO_FATAL_FAILURE. The win flag is read before the return to the map.
  void Win(const std::string& mark) {
    bot.StartFight(mark);
    ASSERT_TRUE(BattleBot(*this).PlayToTheEnd());
    ASSERT_TRUE(DynamicValue::Get().isCampaignMonsterWin) << "lost to " << mark;
    bot.ReturnToMap();
  }

  // Wins, and stays on the result a moment, with the timed save held off: the win is saved as it is shown.
  void WinAndStayOnTheResult(const std::string& mark) {
    HoldOffTheTimedSave();
    bot.StartFight(mark);
    ASSERT_TRUE(BattleBot(*this).PlayToTheEnd());
    ASSERT_TRUE(WaitUntil([this] { return IsShown("GameResultUI.btnOK"); }));
    RunFor(0.2);
  }

  void HoldOffTheTimedSave() { Set("GameSaver.timeInterval", 100'000); }

  // Polls for up to two seconds, so an expected false costs the whole wait and proves that no
  // popup came within it.
  bool ShowsPreview() {
    return WaitUntil([this] { return IsShown("PreviewEnemyPopup.btnFight"); }, 2);
  }
  static int Experience() { return Count(ConsumableType::USER_EXP); }
  static int Kills() { return Records().BOProfile.EnemyKillCount(); }
  static size_t Arenas() { return Records().BOUserArena.ArrayUnlockedArena().size(); }
};

// Marks 1, 2 and B share level 9001, so their wins pay the same. The arena A takes 10 gold and
// pays 3 stone for a win. The boss stands between the hero and the gate Z, and talks before its
// fight.
constexpr const char* kMonsterAndBoss = R"(
  grid: |
    #Z.#
    #..#
    #..#
    #B.#
    #..#
    #..#
    #1.#
    #..#
    #..#
    @...
    ...2
    .A..
  objects:
    1: {is: Monster, levelId: 9001, modelUnitId: M_CACTUS}
    2: {is: Monster, levelId: 9001, modelUnitId: M_CACTUS}
    B: {is: Boss, levelId: 9001, modelUnitId: M_CACTUS3,
        IsShowBeforeCombat: true, conversationBefore: Data/Dialogue/C1BossBefore}
    A: {is: Arena, levelId: 9001, requireResource: {GOLD: 10}, rewards: {STONE: 3}}
    Z: {is: EndGate})";

TEST_F(MapFights, AnAvoidedOrLostFightChangesNothingAndOneTapOffersItAgain) {
  Visit("Campaign_Chapter_1");
  bot.Touch("e");
  bot.Touch("1");
  ASSERT_TRUE(ShowsPreview());
  RunFor(0.5);
  Tap("PreviewEnemyPopup.btnAvoid");
  RunFor(1);
  // Beyond the monster: he walks up against it, and no further.
  const Vec3 monster = MapBot::Find("1")->Position();
  Tap(Spot::InWorld(monster + Vec3(0, 2, 0)));
  ASSERT_TRUE(ShowsPreview());
  EXPECT_LT(MapBot::HeroPosition().y, monster.y);
  RunFor(0.5);
  Tap("PreviewEnemyPopup.btnAvoid");
  RunFor(1);

  const Vec3 before = MapBot::HeroPosition();
  bot.StartFight("1");
  UnitManager::Instance().TeamB().front()->TakeDamage({UnitType::None, 1'000'000, 0, 0});
  bot.ReturnToMap();
  // After the loss he is back within one unit of where he stood, and the fight is not offered
  // until he taps the monster again.
  EXPECT_FALSE(ShowsPreview());
  EXPECT_TRUE(Stands("1"));
  EXPECT_EQ(Experience(), 0);
  EXPECT_LT(HeroDistanceTo(before), 1);
  Tap(Spot::InWorld(monster));
  EXPECT_TRUE(ShowsPreview());
}

TEST_F(MapFights, AWinElsewhereIsNotCreditedToAFightThatWasQuit) {
  VisitOwn(kMonsterAndBoss);
  Win("A");
  // As a won replay leaves it.
  DynamicValue::Get().isCampaignMonsterWin = true;
  bot.StartFight("1");
  // Leaves the fight without a result. The win flag is still true from before, and must not take
  // monster 1 off the map.
  Load("Campaign_Chapter_1");
  RunFor(2);
  EXPECT_TRUE(Stands("1"));
}

TEST_F(MapFights, AnArenaStaysAndPaysForEachWin) {
  VisitOwn(kMonsterAndBoss);
  const int gold = Count(ConsumableType::GOLD), stone = Count(ConsumableType::STONE);
  for (int wins = 1; wins <= 2; ++wins) {
    Win("A");
    // After the second win, 20 gold is gone, 6 stone has come and two arenas are recorded.
    EXPECT_EQ(Count(ConsumableType::GOLD), gold - 10 * wins);
    EXPECT_EQ(Count(ConsumableType::STONE), stone + 3 * wins);
    EXPECT_EQ(Arenas(), wins);
    Reopen();
  }
}

// The saver writes the level's reward with the win that the map has yet to credit.
TEST_F(MapFights, AWinLeftOnItsResultIsCreditedOnceWhetherTheGameWasClosedOrKilled) {
  VisitOwn(kMonsterAndBoss);
  const int experience = GameConfig::Instance().MonsterRewardExp;
  struct Case {
    const char* mark;
    bool isKilled;
    int nextChapter;
  };
  for (const auto& [mark, isKilled, nextChapter] : {Case{"2", false, 1}, Case{"1", true, 1}, Case{"B", true, 2}}) {
    SCOPED_TRACE(mark);
    const int tickets = Count(ConsumableType::TICKET_FAST_CLEAR), before = Experience(), kills = Kills();
    WinAndStayOnTheResult(mark);
    isKilled ? KillAndReopen() : bot.ReturnToMap();
    EXPECT_TRUE(IsTaken(mark));
    // The first return credits the win. If opening the game once more credited it again, there
    // would be 8 more tickets and 2 more kills, not 4 and 1.
    Reopen();
    EXPECT_FALSE(Stands(mark));
    EXPECT_EQ(Count(ConsumableType::TICKET_FAST_CLEAR), tickets + 4);
    EXPECT_EQ(Experience(), before + experience);
    EXPECT_EQ(Kills(), kills + 1);
    EXPECT_EQ(Records().BOCampaignProgress.CurrChapterEasy(), nextChapter);
  }
}

TEST_F(MapFights, AWinIsCreditedOnlyInTheModeThatItWasWonIn) {
  mode = ChapterMode::Normal;
  VisitOwn(kMonsterAndBoss);
  WinAndStayOnTheResult("1");
  const int before = Experience();
  mode = ChapterMode::Easy;
  // The pending win belongs to Normal, so the map opened in Easy leaves monster 1 standing and
  // pays nothing. Back in Normal, the same win is credited.
  KillAndReopen();
  RunFor(1);
  EXPECT_TRUE(Stands("1"));
  EXPECT_EQ(Experience(), before);

  mode = ChapterMode::Normal;
  Reopen();
  EXPECT_TRUE(IsTaken("1"));
  EXPECT_EQ(Experience(), before + GameConfig::Instance().MonsterRewardExp);
}

// The record is made half a second after the map is back, and the reveal shows a second later.
TEST_F(MapFights, AnArenaIsPaidInTheSaveThatRecordsItsWin) {
  VisitOwn(kMonsterAndBoss);
  // With the record at 0.5 seconds and the reveal at 1.5, the kill falls before the record,
  // between the two, and after the reveal. The stone and the arena must both survive in all three.
  for (const double secondsOnMap : {0.3, 0.7, 1.7}) {
    SCOPED_TRACE(secondsOnMap);
    const int stone = Count(ConsumableType::STONE);
    const size_t arenas = Arenas();
    HoldOffTheTimedSave();
    bot.StartFight("A");
    ASSERT_TRUE(BattleBot(*this).PlayToTheEnd());
    bot.ReturnToMap(secondsOnMap);
    EXPECT_EQ(IsShown("GameRewardPanel.btnClose"), secondsOnMap > 1.5);
    KillAndReopen();
    EXPECT_EQ(Count(ConsumableType::STONE), stone + 3);
    EXPECT_EQ(Arenas(), arenas + 1);
    // It can be fought again once the map is loaded anew.
    Reload();
  }
}

TEST_F(MapFights, AHarderModeKeepsItsFightsAndCanBePassed) {
  mode = ChapterMode::Normal;
  VisitOwn(kMonsterAndBoss);
  EXPECT_FALSE(Stands("A") || Stands("Z"));
  Win("1");
  bot.Touch("B");
  EXPECT_TRUE(Dialogue::IsRunning());
  // While the boss talks, the preview holds back. Settle brings the talk to its end, and then it
  // shows.
  EXPECT_FALSE(ShowsPreview());
  bot.Settle();
  ASSERT_TRUE(ShowsPreview());
  Tap("PreviewEnemyPopup.btnAvoid");
  RunFor(1);
  Win("B");
  EXPECT_EQ(Records().BOCampaignProgress.CurrChapterNormal(), 2);
  EXPECT_EQ(Records().BOCampaignProgress.CurrChapterEasy(), 1);
}

TEST_F(MapFights, ANewPlayerPassesTheFirstChapterWithAllThatLiesOnIt) {
  WritePref("ads_consent", 1);
  Start();
  ASSERT_TRUE(WaitForScene("Campaign_Chapter_1"));
  RunFor(2);
  // The first start lands on the chapter's map, but a later one lands in HomeScene, so the map is
  // loaded from there.
  const auto restart = [this] {
    Restart();
    ASSERT_TRUE(WaitForScene("HomeScene"));
    Load("Campaign_Chapter_1");
    RunFor(2);
  };

  // Every mark, in the order of the road. The fights are these.
  const std::string fights = "1234567890XBA";
  for (const char letter : std::string("ea1cd2b3gm4i5jk6hl7S8nKGoA9pCrM0XtsBz")) {
    const std::string mark(1, letter);
    SCOPED_TRACE(mark);
    if (fights.find(letter) != fights.npos) {
      // Up to the last fight, which is the boss B, the chapter stays at 1 and no way leads to the
      // gate.
      EXPECT_EQ(Records().BOCampaignProgress.CurrChapterEasy(), 1);
      EXPECT_FALSE(bot.CanReach(*MapBot::Find("Z")));
      ASSERT_NO_FATAL_FAILURE(Win(mark));
    } else {
      bot.Touch(mark);
      if (letter == 'G' || letter == 'M') Answer("btnOK");
      if (letter == 'C') RunFor(3);
    }
    bot.Settle();
    if (letter == '2') restart();
  }
  EXPECT_EQ(Records().BOCampaignProgress.CurrChapterEasy(), 2);
  EXPECT_TRUE(Records().BOCampaignProgress.IsEnoughRequireChapterReward(1, 2));
  bot.Touch("Z");
  ASSERT_TRUE(WaitForScene("HomeScene"));

  Restart();
  ASSERT_TRUE(WaitForScene("HomeScene"));
  Load("Campaign_Chapter_1");
  RunFor(1);
  EXPECT_TRUE(FindAll<CampaignMonster>().empty());
}

}  // namespace
