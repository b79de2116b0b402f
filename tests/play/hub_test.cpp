/*
 * Tests the lobby's main screen: its buttons, locks, unlock popups, tutorials, settings, chapter
 * selector and challenge list. Enter writes a save, starts the game, swaps the shipped chapters
 * for five made up here and loads HomeScene again. Tests shape the player through `save` before
 * Enter, or through the records in its arrange action. Later changes to progress or config are
 * followed by ComeBack, which loads the lobby anew so that it reads them.
 */
#include "engine/content/documents.h"
#include "framework/sound/sound_controller.h"
#include "framework/util/extentions.h"
#include "lobby/chapters/mode_element.h"
#include "lobby/hub/show_unlock_function.h"
#include "lobby/missions/mission_interfaces.h"
#include "support/lobby_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The lobby over a campaign of its own: five chapters, whose maps are empty scenes.
class Hub : public LobbyTest {
 protected:
  static constexpr int kChapters = 5;

  static void ProvideChapters() {
    std::string table;
    for (int id = 1; id <= kChapters; ++id) {
      // Doubled braces print as single ones, so the row for 3 reads "- {name: c3, ChapterData:
      // {id: 3, title: Land 3, sceneName: Map3}}".
      table += fmt::format("- {{name: c{0}, ChapterData: {{id: {0}, title: Land {0}, sceneName: Map{0}}}}}\n", id);
      Documents::Provide(fmt::format("Scenes/Map{}.yaml", id), "children: []");
    }
    Documents::Provide("Data/TestChapters/chapters.yaml", table);
  }

  void Enter(const Action& arrange = {}) {
    WriteSave(arrange);
    StartAt(kFirstScene, ProvideChapters);
    // The static data is handed out as const, hence the cast. The table is emptied before loading
    // so that no shipped chapter stays in it, and ComeBack follows because the lobby must be built
    // from the new one.
    auto& chapters = const_cast<StaticChapterData&>(GameData::StaticData().ChapterData);
    chapters = {};
    chapters.LoadData("Data/TestChapters");
    ComeBack();
  }

  void ComeBack() {
    Load("HomeScene");
    Frames(2);
  }

  // Names come in the order of this list, not of the screen, and the ElementsAre checks rely on
  // that.
  std::vector<std::string> ShownLocks() {
    std::vector<std::string> locks;
    for (const std::string name : {"Shop", "Card", "Hero", "Challenge", "DailyQuest", "AFK", "LegendTower"}) {
      if (IsShown("HomeScene.goLock" + name)) locks.push_back(name);
    }
    return locks;
  }

  // Waits until none is left.
  std::vector<std::string> WatchUnlockPopups() {
    std::vector<std::string> titles;
    while (const auto popup = FindFirst<UnlockFunctionPopup>()) {
      titles.push_back(popup->PopupTitle());
      // A popup that never goes would keep the loop running for ever, so after five seconds it
      // throws.
      if (!WaitUntil([&] { return !popup->IsLive(); }, 5)) throw std::runtime_error("an unlock popup stays");
    }
    return titles;
  }

  // For the player who comes from chapter 1.
  void EnterForTheFirstTime() {
    save = {.chapter = 2, .kills = 0, .unlocksAnnounced = false, .tutorialsDone = {}};
    Enter();
  }

  static TutorialType Tutorial() { return TutorialController::Instance().CurrentType(); }

  // Each chapter has three cells in a row. For chapter 2 and a mode of value 2 the index is 3 + 2
  // - 1 = 4. The closing dot lets a caller append a field name.
  static std::string Cell(int chapter, ChapterMode mode) {
    return fmt::format("ModeElement[{}].", (chapter - 1) * 3 + static_cast<int>(mode) - 1);
  }

  // Joins the names of the cell's active marks in child order, so "ClearedClaim" means that both
  // Cleared and Claim show. Island and Mode are left out, as they are no marks.
  std::string CellState(int chapter, ChapterMode mode) {
    std::string state;
    for (const auto& part :
         FindAll<ModeElement>().at((chapter - 1) * 3 + static_cast<int>(mode) - 1)->Owner().Children()) {
      const bool isMark = part->name != "Island" && part->name != "Mode";
      if (isMark && part->IsActive()) state += part->name;
    }
    return state;
  }
};

TEST_F(Hub, ANewPlayerIsCountedAndSentStraightToChapterOne) {
  save = {.chapter = 1, .unlocksAnnounced = false};
  Enter();
  EXPECT_TRUE(WaitForScene("Map1", 0.5));
  EXPECT_EQ(Records().BOProfile.LoginCount(), 1);
  EXPECT_FALSE(Records().BOProfile.HasShowUnlockHero());

  // With this flag the lobby stays open for a player at chapter one, so that its locks and arrows
  // can be looked at.
  GameConfig::Instance().IsTesting = true;
  ComeBack();
  RunFor(1);
  EXPECT_EQ(Scene(), "HomeScene");
  EXPECT_THAT(ShownLocks(), IsEmpty());
  EXPECT_FALSE(IsShown("ChaptersPanel_v2.btnPrev") || IsShown("ChaptersPanel_v2.btnNext"));
}

TEST_F(Hub, EachButtonOpensItsScreen) {
  Enter();
  for (const auto& [button, screen] : {std::pair{"ToggleGroupButton._buttons[0]", "ShopPanel.btnClose"},
                                       {"ToggleGroupButton._buttons[1]", "NormalTeamManagerUI._btnClose"},
                                       {"ToggleGroupButton._buttons[3]", "AltarHeroUI._btnClose"},
                                       {"ToggleGroupButton._buttons[4]", "ModeChallengeUI.btnBack"},
                                       {"HomeScene.btnSetting", "SettingPopup.btnClose"},
                                       {"HomeScene.btnArena", "ArenaManagerPanel.btnClose"},
                                       {"HomeScene.btnDailyQuest", "GameMissionsUI.btnClose"},
                                       {"HomeScene.btnAFK", "AFKManagerPopup.btnClose"},
                                       {"HomeScene.btnLegendTower", "LegendTowerPopup.btnClose"}}) {
    // Each screen gets a fresh lobby, so the one opened before cannot cover the next button.
    ComeBack();
    EXPECT_FALSE(IsShown(screen)) << screen;
    Tap(button);
    RunFor(1.1);
    EXPECT_TRUE(IsShown(screen)) << screen;
  }

  // The flag alone must open the tower popup, without a tap.
  DynamicValue::Get().IsLegendTower = true;
  ComeBack();
  RunFor(1);
  EXPECT_TRUE(IsShown("LegendTowerPopup.btnClose"));
}

TEST_F(Hub, TheHeroStandsOnTheDaisAndOneWithoutAModelLeavesItEmpty) {
  // Looks the dais up on each call, because a new start replaces the objects on the stage.
  const auto dais = [] { return Object::Stage().Find("Hub/Dais"); };
  Enter([] { Records().BOHeroAltar.SelectHero(UnitCardId::Hero_Basic); });
  EXPECT_THAT(dais()->Child(0).name, testing::HasSubstr("Hero_Basic"));

  // Replaces the list of models with one that lacks the chosen hero. The dais must stay empty, and
  // the tap on the settings button shows that the rest of the lobby still works.
  StartAt("HomeScene", [] { Documents::Provide("Prefabs/Unit/UI/Models.yaml", "[{name: another}]"); });
  Frames(2);
  EXPECT_THAT(dais()->Children(), IsEmpty());
  Tap("HomeScene.btnSetting");
  EXPECT_TRUE(IsShown("SettingPopup.goMain"));
}

TEST_F(Hub, OfTwoTabsPressedTogetherOnlyTheLaterOpens) {
  Enter();
  Tap("ToggleGroupButton._buttons[2]");
  Tap("ToggleGroupButton._buttons[4]");
  // A tab opens with a delay, and at 0.4 seconds the challenge panel must not show yet. After
  // three more seconds its list is there and the scene is unchanged, so the first press was
  // dropped.
  RunFor(0.4);
  EXPECT_FALSE(IsShown("ModeChallengeUI.tfMain"));
  RunFor(3);
  EXPECT_EQ(All("ChallengeChapterElement").size(), kChapters);
  EXPECT_EQ(Scene(), "HomeScene");
}

TEST_F(Hub, LocksFollowProgressAndSwallowTaps) {
  save.chapter = 2;
  save.kills = 0;
  Enter();
  EXPECT_THAT(ShownLocks(), ElementsAre("Shop", "Card", "Hero", "Challenge", "AFK"));
  // The lock lies over the tab and must take the tap.
  TapTab(Tab::Challenge);
  EXPECT_FALSE(IsShown("ModeChallengeUI.tfMain"));

  GameConfig& config = GameConfig::Instance();
  config.UnlockCardManager = 0;
  // Passing the chapter before the one that unlocks AFK is enough: if that were 4, passing 3 would
  // do. Card goes from the list through the config line above.
  Records().BOCampaignProgress.SetPassChapter(config.ChapterUnlockAFK - 1, ChapterMode::Easy);
  ComeBack();
  EXPECT_THAT(ShownLocks(), ElementsAre("Shop", "Hero", "Challenge"));
}

TEST_F(Hub, UnlocksAreAnnouncedInOrderAndOnceAndATitleWithoutAPopupIsSkipped) {
  save.unlocksAnnounced = false;
  Enter();
  EXPECT_THAT(WatchUnlockPopups(), ElementsAre("Hero", "Challenge", "DailyQuest", "AFK", "LegendTower"));
  // The popups already shown must be remembered across a restart.
  Restart();
  ComeBack();
  EXPECT_THAT(WatchUnlockPopups(), IsEmpty());

  // "Dragons" has no popup; it must neither stop the queue nor keep "Shop" from showing.
  ShowUnlockFunction::Instance().ShowUnlockPopup({"Dragons", "Shop"});
  EXPECT_THAT(WatchUnlockPopups(), ElementsAre("Shop"));
}

TEST_F(Hub, NothingOpensBeforeTheMissionsTutorialWhichLeadsOnToTheTowers) {
  EnterForTheFirstTime();
  while (Tutorial() == TutorialType::NONE && Time::SinceSceneLoad() < 8) Tap("HomeScene.btnSetting");
  // The loop taps the settings button until a tutorial begins and gives up at 8 seconds, which is
  // outside this tolerance, so a tutorial that never comes fails here too.
  EXPECT_NEAR(Time::SinceSceneLoad(), 7.5, 0.2);
  EXPECT_FALSE(IsShown("SettingPopup.goMain"));
  ASSERT_EQ(Tutorial(), TutorialType::CLAIM_DAILY_MISSION);
  TutorialController::Instance().SetComplete(Tutorial());
  EXPECT_EQ(Tutorial(), TutorialType::OPEN_TOWER_LEGEND);
}

TEST_F(Hub, TheTowersTutorialNeverBeginsOutsideTheLobby) {
  EnterForTheFirstTime();
  TutorialController& tutorials = TutorialController::Instance();
  // Finishing any other tutorial is the moment at which the towers one may begin. The same call is
  // made in a map, where nothing may follow, and then in the lobby.
  const auto finishAnother = [&] { tutorials.OnFinishTutorial(TutorialType::AID_BOX); };
  Load("Map2");
  finishAnother();
  EXPECT_EQ(Tutorial(), TutorialType::NONE);
  ComeBack();
  finishAnother();
  EXPECT_EQ(Tutorial(), TutorialType::OPEN_TOWER_LEGEND);
}

TEST_F(Hub, TheMissionsDotShowsWhileAQuestOrAMilestoneCanBeClaimed) {
  Enter();
  auto& quests = Injector::Resolve<IDailyQuestManager<GameDailyQuestData>>();
  auto& progress = Injector::Resolve<IDailyProgressManager<GameProgressRewardData>>();
  const auto showsDot = [&] {
    // Gives the dot time to follow the change before it is read.
    RunFor(1.1);
    return IsShown("HomeScene.tfAlertDailyQuest");
  };
  EXPECT_TRUE(showsDot()) << "the day's login";
  for (const auto* quest : quests.ListQuest()) quests.ClaimQuestReward(quest->id);
  // Set after the claims, so that neither a quest nor a milestone is left to claim.
  progress.SetProgressPoint(0);
  EXPECT_FALSE(showsDot());
  progress.SetProgressPoint(progress.MaxProgressPoint());
  EXPECT_TRUE(showsDot());
}

TEST_F(Hub, SettingsSwitchSoundMusicAndLanguage) {
  Enter();
  Tap("HomeScene.btnSetting");
  RunFor(0.5);
  for (const auto& [name, key] :
       {std::pair{"Sound", SoundController::SOUND_VOLUME}, {"Music", SoundController::MUSIC_VOLUME}}) {
    const std::string button = std::string("SettingPopup.btn") + name;
    // The button named Off is the one shown while the sound is on; tapping it stores 0 and brings
    // up On in its place.
    EXPECT_FALSE(IsShown(button + "On"));
    Tap(button + "Off");
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Prefs::GetFloat(key, -1), 0);
    EXPECT_FALSE(IsShown(button + "Off"));
    Tap(button + "On");
    EXPECT_EQ(Prefs::GetFloat(key, -1), 1);
  }

  Tap("SettingPopup.btnViLang");
  EXPECT_TRUE(Shows("Cài đặt"));
  EXPECT_EQ(Get("SettingPopup.imgHlVi.enabled"), true);
  EXPECT_EQ(Get("SettingPopup.imgHlEng.enabled"), false);
  Tap("SettingPopup.btnEngLang");
  EXPECT_TRUE(Shows("Settings"));

  Tap("SettingPopup.btnClose");
  RunFor(0.5);
  EXPECT_FALSE(IsShown("SettingPopup.goMain"));
}

TEST_F(Hub, TheSelectorBrowsesTheChaptersReachedAndPlayLoadsTheChosenOneOnEasy) {
  save.chapter = 3;
  Enter();
  EXPECT_TRUE(Shows("03") && Shows("Land 3"));
  EXPECT_FALSE(IsShown("ChaptersPanel_v2.btnNext") || IsShown("ElementChapter.goClear"));
  // Two steps back from chapter 3 reach chapter 1, where the back arrow goes; one step forward
  // then gives chapter 2, already cleared.
  Tap("ChaptersPanel_v2.btnPrev");
  Tap("ChaptersPanel_v2.btnPrev");
  EXPECT_FALSE(IsShown("ChaptersPanel_v2.btnPrev"));
  Tap("ChaptersPanel_v2.btnNext");
  EXPECT_TRUE(Shows("Land 2") && IsShown("ElementChapter.goClear"));

  // A mode left over from an earlier fight; Play must put Easy in its place.
  DynamicValue::Get().curChapterMode = ChapterMode::Hell;
  TapTab(Tab::Play);
  EXPECT_TRUE(WaitForScene("Map2"));
  EXPECT_EQ(DynamicValue::Get().curChapterMode, ChapterMode::Easy);
}

TEST_F(Hub, AfterTheLastChapterTheSelectorAndPlayStayOnIt) {
  // One past the last chapter, as after the whole campaign is passed: no chapter 6 exists, so the
  // selector must hold at 5.
  save.chapter = kChapters + 1;
  Enter();
  EXPECT_TRUE(Shows("Land 5") && IsShown("ElementChapter.goClear"));
  EXPECT_FALSE(IsShown("ChaptersPanel_v2.btnNext"));
  TapTab(Tab::Play);
  EXPECT_TRUE(WaitForScene("Map5"));
}

TEST_F(Hub, ChallengeCellsShowTheirStateAndAFightLoadsItsChapterInItsMode) {
  using enum ChapterMode;
  Enter([] { Records().BOCampaignProgress.SetPassChapter(2, Normal); });
  TapTab(Tab::Challenge);
  EXPECT_TRUE(Shows("Chapter 2 - Land 2"));
  // The height of the list: 50 + 5 * 450 = 2300.
  EXPECT_EQ(Get("ModeChallengeUI.rtfParent.size")[1], 50 + kChapters * 450);
  // Passing chapter 2 on Normal opens two fights, Hard in the same chapter and Normal in the next.
  // What lies beyond either stays locked.
  EXPECT_EQ(CellState(2, Normal), "ClearedClaim");
  EXPECT_EQ(CellState(2, Hard), "Fight");
  EXPECT_EQ(CellState(2, Hell), "Lock");
  EXPECT_EQ(CellState(3, Normal), "Fight");
  EXPECT_EQ(CellState(3, Hard), "Lock");
  EXPECT_EQ(CellState(4, Normal), "Lock");

  Tap("ModeChallengeUI.btnBack");
  RunFor(0.6);
  EXPECT_FALSE(IsShown("ModeChallengeUI.tfMain"));
  TapTab(Tab::Challenge);
  // Opening the panel a second time must not add the rows again.
  EXPECT_EQ(All("ChallengeChapterElement").size(), kChapters);

  Tap(Cell(2, Hard) + "btnFight");
  EXPECT_TRUE(WaitForScene("Map2"));
  EXPECT_EQ(DynamicValue::Get().curChapterMode, Hard);
  EXPECT_EQ(DynamicValue::Get().SelectedChapterId, 2);
}

TEST_F(Hub, AChallengeRewardIsPaidOnceAndStaysTaken) {
  using enum ChapterMode;
  Enter([] { Records().BOCampaignProgress.SetPassChapter(2, Normal); });
  TapTab(Tab::Challenge);
  const Json reward = Get(Cell(1, Normal) + "rewardData");
  const auto type = Extentions::ToEnum<ConsumableType>(reward.at(0)["consumable"].get<std::string>());
  // Worked out before the claim, from the first entry of the reward, and compared only after the
  // restart, so a second payment at either point would show.
  const int expected = Count(type) + reward[0]["quantity"].get<int>();

  Tap(Cell(1, Normal) + "btnClaimReward");
  EXPECT_EQ(DismissRewards(), std::ssize(reward));
  EXPECT_EQ(CellState(1, Normal), "Cleared");
  // Claiming in chapter 1 must leave the reward of chapter 2 waiting.
  EXPECT_EQ(CellState(2, Normal), "ClearedClaim");

  Restart();
  EXPECT_EQ(Count(type), expected);
  // This answers true for a reward that has been claimed.
  EXPECT_TRUE(Records().BOCampaignProgress.AvailableChallengeModeReward(1, Normal));
}

}  // namespace
