/*
 * Plays whole battles, from loading a level or tower floor to the result and the way back, and
 * checks who wins, what is paid and recorded, and when things happen. Tests load a known level or
 * write their own in YAML, then let the bot play or strike units down directly to force an end.
 * Choices and outcomes pass between scenes through DynamicValue, while lasting progress is read
 * from Records(). Many checks hang on exact game time, so the order and length of the waits
 * matter.
 */
#include "battle/preview/preview_enemy_popup.h"
#include "data/config/game_config.h"
#include "engine/content/assets.h"
#include "engine/draw/camera.h"
#include "engine/navigation/nav_agent.h"
#include "support/battle_play_test.h"

namespace {

using Match = BattlePlayTest;

// The boss's death wins this level, and a reward of 7 makes a double payment show as 14.
constexpr const char* kBossLevel =
    "bossSpawnData: {bossId: M_MINOTAUR}, completeReward: {consumable: STONE, quantity: 7}";

TEST_F(Match, ANewPlayerWinsLevelOneWithDragsAndIsPaid) {
  isNew = true;
  Fight(1);
  const ConsumableBoxData reward = Gameplay::LevelData()->completeReward;
  const int before = Count(reward.consumable);
  ASSERT_TRUE(bot.PlayToTheEnd(100));

  // Loot from the battle may be of the same kind as the reward, so the sum is a lower bound.
  EXPECT_GE(Count(reward.consumable), before + reward.quantity);
  EXPECT_TRUE(DynamicValue::Get().isCampaignMonsterWin);
  EXPECT_TRUE(TutorialController::Instance().IsCompleted(TutorialType::SPAWN_TROOP));
  // The battle may have ended in the middle of a drag, so the popup's moment is not known.
  ASSERT_TRUE(WaitForText("Victory", 1.5));
  EXPECT_FALSE(Shows("OK"));
  ASSERT_TRUE(WaitForText("OK"));
  EXPECT_TRUE(Shows(fmt::format("{}x", reward.quantity)));
  TapText("OK");
  EXPECT_TRUE(WaitForScene("Campaign_Chapter_1"));
}

TEST_F(Match, LevelOneLeftAloneIsLostAndEndsItsTutorial) {
  isNew = true;
  Fight(1);
  ASSERT_TRUE(WaitForText("Defeat", 150));
  EXPECT_FALSE(DynamicValue::Get().isCampaignMonsterWin);
  EXPECT_EQ(RunningTutorial(), TutorialType::NONE);
  ASSERT_TRUE(WaitForText("OK"));
  EXPECT_FALSE(Shows("Reward"));
}

TEST_F(Match, TimeDefenceIsWonAtTheFirstTickAfterItsTime) {
  Fight(2);
  const auto total = static_cast<float>(Gameplay::LevelData()->totalTime);
  EXPECT_THAT(Theirs(), testing::IsEmpty());
  ASSERT_TRUE(bot.PlayToTheEnd());
  // Offset and tolerance are equal, so the end may come from total up to total + 1.4 seconds, but
  // not before total.
  EXPECT_NEAR(Time::SinceSceneLoad(), total + 0.7f, 0.7f);
  EXPECT_TRUE(WaitForText("Victory"));
}

TEST_F(Match, AWonFloorIsRecordedEvenIfThePlayerLeavesAtOnce) {
  FightFloor(1);
  EXPECT_EQ(All("CampaignMode").size(), 1);
  ASSERT_EQ(Ours().size(), 1);
  Kill(Theirs().front());
  // The reset follows the kill at once, so the win has to reach the records without waiting for
  // the result to show.
  Tap("CampaignMode.btnReset");
  Frames(2);
  EXPECT_FALSE(IsOver());
  EXPECT_EQ(Records().BOProfile.LegendTowerLevel(), 1);
  EXPECT_FALSE(DynamicValue::Get().isCampaignMonsterWin);
}

TEST_F(Match, TheTowerRecordsOnlyAWinAndLeadsBackToTheLobby) {
  FightFloor(1);
  Kill(Ours().front());
  ASSERT_TRUE(WaitForText("Defeat"));
  EXPECT_EQ(Records().BOProfile.LegendTowerLevel(), 0);

  // The chosen floor is still set in DynamicValue, so loading the scene again fights the same one.
  Load(kBattle);
  Kill(Theirs().front());
  ASSERT_TRUE(WaitForText("OK"));
  EXPECT_EQ(Records().BOProfile.LegendTowerLevel(), 1);
  TapText("OK");
  EXPECT_TRUE(WaitUntil([&] { return Scene() != kBattle; }));
  EXPECT_EQ(Scene(), "HomeScene");
}

TEST_F(Match, ABattleFinishesOnce) {
  FightOwnLevel(kBossLevel);
  // From 5, one finish leaves 4 and a second would leave 3.
  DynamicValue::Get().AutoActiveCombatCount = 5;
  const int before = Count(ConsumableType::STONE);
  Kill(Theirs().front());
  // The hero falls right after the boss, with no time between, so this later loss must not replace
  // the win.
  Kill(Ours().front());
  // The title is up after 1.6 seconds without its button, which has followed by 1.9.
  RunFor(1.6);
  EXPECT_TRUE(Shows("Victory"));
  EXPECT_FALSE(Shows("OK"));
  RunFor(0.3);
  EXPECT_TRUE(Shows("OK"));
  EXPECT_EQ(Count(ConsumableType::STONE), before + 7);
  EXPECT_TRUE(DynamicValue::Get().isCampaignMonsterWin);
  EXPECT_EQ(DynamicValue::Get().AutoActiveCombatCount, 4);
}

TEST_F(Match, ThreeBattlesInARowOneQuitAndOneReset) {
  Fight(2);
  // The bot cannot finish in 25 seconds, so the battle is left halfway.
  EXPECT_FALSE(bot.PlayToTheEnd(25));
  Tap("CampaignMode.btnQuit");
  RunFor(0.5);
  Tap("AlertPopupUI.btnOK");
  ASSERT_TRUE(WaitUntil([&] { return Scene() != kBattle; }));
  EXPECT_FALSE(DynamicValue::Get().isCampaignMonsterWin);
  RunFor(2);

  Load(kBattle);
  EXPECT_FALSE(bot.PlayToTheEnd(25));
  ASSERT_GT(Ours().size(), 1);
  Tap("CampaignMode.btnReset");
  Frames(2);
  EXPECT_EQ(Ours().size(), 1);
  EXPECT_THAT(Theirs(), testing::IsEmpty());

  ASSERT_TRUE(bot.PlayToTheEnd());
  EXPECT_TRUE(WaitForText("Victory"));
}

TEST_F(Match, AMissingLevelOrFloorIsLoggedAndLeadsHome) {
  for (const bool isTower : {false, true}) {
    // The listener goes in as the game starts and fills the log that Logged counts, so the message
    // of the failed load is caught.
    StartAt("HomeScene", [&] { Log::Listen([&](Log::Level, std::string_view line) { log.emplace_back(line); }); });
    // Level and floor are both -5, so the wording of the message tells which of the two was looked
    // up.
    DynamicValue::Get() = {.SelectedLevelStage = -5, .IsLegendTower = isTower, .LegendTowerLevel = -5};
    Load(kBattle);
    EXPECT_TRUE(WaitForScene("HomeScene", 1));
    EXPECT_EQ(Logged(isTower ? "no tower floor -5" : "no level -5"), 1);
    Quit();
  }
}

TEST_F(Match, WavesKeepTheirTimesAndStopAtTheFinish) {
  // The first wave comes at start plus cooldown, 1 + 1 = 2, and the second at 3, three enemies
  // each. A waveNumber of 0 brings none. Three more fall due at 5 but meet a limit of 8 units, so
  // 6 + 2 stand there and one line is logged. The entry that starts at 7 lies past the end at 6.
  FightOwnLevel(R"(modeType: Defense_Time, totalTime: 6, spawnDatas: [
      {unitCardId: M_CACTUS, startSpawnTime: 1, cdSpawnTime: 1, waveNumber: 2, groupUnitNumber: 3},
      {unitCardId: M_CACTUS, waveNumber: 0},
      {unitCardId: M_MINOTAUR, startSpawnTime: 4, groupUnitNumber: 3},
      {unitCardId: M_CACTUS, startSpawnTime: 7}])");
  for (const auto& [time, enemies] :
       {std::pair{1.9f, 0}, {2.1f, 3}, {2.9f, 3}, {3.1f, 6}, {4.9f, 6}, {5.1f, 8}, {9.f, 8}}) {
    // Runs up to a moment on the scene's clock rather than for a fixed span, so small overruns do
    // not add up.
    RunFor(time - Time::SinceSceneLoad());
    EXPECT_EQ(std::ssize(Theirs()), enemies) << time;
  }
  EXPECT_EQ(Logged("Number unit out of max :"), 1);
}

TEST_F(Match, AHiddenWindowHoldsTheBattleWhichGoesOnWhenItShows) {
  FightOwnLevel(R"(modeType: Defense_Time, totalTime: 6, spawnDatas: [
      {unitCardId: M_CACTUS, startSpawnTime: 1, groupUnitNumber: 3}])");
  RunFor(3);
  ASSERT_FALSE(Theirs().empty());
  const float clock = Time::SinceSceneLoad();
  const Json shown = Get("DefenseClockUI.tmpTime")["text"];
  const Vec3 enemy = Theirs().front()->Position();

  SetWindowShown(false);
  // Ten times the level's 6 seconds, more than enough to end it if its clock still ran.
  RunFor(60);
  EXPECT_FALSE(IsOver());
  EXPECT_EQ(Time::SinceSceneLoad(), clock);
  EXPECT_EQ(Get("DefenseClockUI.tmpTime")["text"], shown);
  EXPECT_EQ(Theirs().front()->Position(), enemy);

  SetWindowShown(true);
  RunFor(1);
  EXPECT_NEAR(Time::SinceSceneLoad(), clock + 1, 0.05);
  EXPECT_NE(Theirs().front()->Position(), enemy);
  ASSERT_TRUE(WaitUntil(IsOver, 4));
  // The result waits a real second, which passes out of sight too; it comes in once it can be seen.
  SetWindowShown(false);
  RunFor(1.1);
  EXPECT_TRUE(Get("GameResultUI.goMain")["active"]);
  SetWindowShown(true);
  EXPECT_TRUE(WaitForText("Victory", 0.5));
}

TEST_F(Match, TheBossRoarsOnceThrowingTroopsBackAndCallingItsWave) {
  FightOwnLevel(R"(bossSpawnData: {bossId: M_MINOTAUR, moveType: Moving},
                   BossRoarSpawnData: {unitCardId: M_CACTUS, groupUnitNumber: 2, startSpawnTime: 0})");
  const Ref<Unit> boss = Theirs().front();
  EXPECT_EQ(boss->Owner().tag, "Boss");
  EXPECT_FALSE(boss->Owner().Get<NavAgent>()->avoidance);
  ASSERT_TRUE(bot.PlayACard());
  RunFor(1);
  EXPECT_LT(boss->Position().y, Gameplay::GameMap()->BossPos().y);
  EXPECT_EQ(Ours().front()->Position(), Gameplay::GameMap()->HeroPos());

  Wound(boss, 1);
  Wound(boss, 1);
  EXPECT_TRUE(Ours().back()->BeingKnockback());
  Frames(2);
  // The boss and the two of its wave; a roar at both wounds would make it 5.
  EXPECT_EQ(Theirs().size(), 3);
}

TEST_F(Match, TheDebugSpawnerAnswersOnlyWhileTesting) {
  FightOwnLevel();
  for (const bool isTesting : {false, true}) {
    GameConfig::Instance().IsTesting = isTesting;
    // The same keys and tap are sent in both rounds, so the flag alone accounts for the enemy.
    PressKey(Key::F1);
    PressKey(Key::Digit1);
    Tap(Spot::InWorld({2, 2, 0}));
    EXPECT_EQ(Theirs().size(), isTesting ? 1 : 0);
  }
}

TEST_F(Match, NoUseOfTheCameraButtonsLosesTheHeroOrShakesTheView) {
  options.screenSize = {720, 1600};
  FightOwnLevel();
  const Camera& camera = *Camera::Main();
  for (const char* button :
       {"ButtonCameraMoveLeft", "ButtonCameraZoomIn", "ButtonCameraMoveRight", "ButtonCameraZoomOut"}) {
    // Position and size go into one value, so a move or a zoom by itself counts as a change.
    const Vec3 before{Vec2(camera.Position()), camera.size};
    Down(button);
    RunFor(2);
    const Vec3 after{Vec2(camera.Position()), camera.size};
    // The button is still held here: after two seconds the view has to rest at its limit, not
    // swing around it.
    Frames();
    EXPECT_NE(after, before) << button;
    EXPECT_NEAR(camera.Position().x, after.x, 0.001) << button;
    Up();
    EXPECT_TRUE((Bounds{{0.05f, 0.2f}, {0.95f, 0.5f}}).Contains(camera.WorldToViewport(Ours().front()->Position())))
        << button;
  }
  EXPECT_FLOAT_EQ(camera.size, Gameplay::GameMap()->SizeValue() / 4);

  Down("ButtonCameraZoomIn");
  // The finger slides off the button without lifting, which must stop the zoom.
  Move(Spot::Pixel(360, 600));
  const float size = camera.size;
  RunFor(0.5);
  EXPECT_EQ(camera.size, size);
}

TEST_F(Match, ThePreviewShowsWhatALevelHasAndOnlyFightFights) {
  FightOwnLevel(R"(bossSpawnData: {bossId: M_MINOTAUR}, BossRoarSpawnData: {unitCardId: M_CACTUS2},
                   spawnDatas: [{unitCardId: M_CACTUS}, {unitCardId: M_CACTUS}])");
  auto& popup = Instantiate(*Assets::Template<PreviewEnemyPopup>("Prefabs/Battle/PreviewEnemyPopup"));
  int fights = 0;

  LevelData bossless;
  bossless.spawnDatas = {{.unitCardId = UnitCardId::M_CACTUS}};
  popup.Open(bossless);
  RunFor(0.5);
  EXPECT_EQ(All("ElementEnemyPreview").size(), 1);
  EXPECT_TRUE(Shows("Hold out until time is up"));
  EXPECT_FALSE(Shows("Fight"));

  for (const char* answer : {"Avoid", "Fight"}) {
    // The callback counts the fights; Avoid must leave it uncalled, so the two rounds add up to 1.
    popup.Open(kOwnLevel, [&] { ++fights; });
    RunFor(0.5);
    // The boss, the unit of its roar and one cactus: the two equal spawn entries share an element.
    EXPECT_EQ(All("ElementEnemyPreview").size(), 3);
    EXPECT_EQ(popup.Owner().Find("BossStand")->Children().size(), 1);
    EXPECT_TRUE(Shows("Bullhorn"));
    TapText(answer);
    EXPECT_FALSE(Shows("Bullhorn"));
  }
  EXPECT_EQ(fights, 1);
}

}  // namespace
