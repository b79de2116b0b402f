/*
 * Checks the buttons, notices, unlocks, tutorials and chests that lie over the first chapter's
 * map. Several tests enter one kill short of an unlock and then fake the return from a won battle,
 * which brings the last kill. What is announced or paid after that is read from the screen and the
 * records. The purse is often emptied in between, so that whatever it holds later can have come
 * from the unlock's gift.
 */
#include "campaign/fights/campaign_monster.h"
#include "campaign/hud/chapter_reward_panel_ui.h"
#include "data/save/game_saver.h"
#include "engine/words/words.h"
#include "framework/tutorial/tutorial_focus.h"
#include "support/lobby_test.h"

namespace {

using enum ConsumableType;

// A new player on the first chapter's map.
class MapHudTest : public LobbyTest {
 protected:
  static const ChapterData& Chapter() { return *GameData::StaticData().ChapterData.GetData(1); }
  static TutorialController& Tutorials() { return TutorialController::Instance(); }
  static BOProfile& Profile() { return Records().BOProfile; }

  // Runs arrange after the game has started and before the map loads, so that the map finds the
  // arranged records when it is built.
  void EnterMap(const Action& arrange = {}) {
    StartAt(kFirstScene);
    if (arrange) arrange();
    Load(Chapter().sceneName);
    Frames(2);
  }

  static void CountKills(int kills) {
    for (int i = 0; i < kills; ++i) Profile().OnKillMonster();
  }

  // One kill short of it.
  void EnterAtTheShopsUnlock() {
    EnterMap([] {
      CountKills(GameConfig::Instance().UnlockShop - 1);
      // The card unlock, which comes before the shop's, is marked as shown, or it would be
      // announced in the shop's place at the next kill.
      Profile().ShowUnlockCard();
    });
  }

  // Comes back to the map as the battle's result does.
  void ReturnFromBeating(bool boss = false) {
    const auto monsters = FindAll<CampaignMonster>(Inactive::Include);
    const auto beaten = std::ranges::find_if(monsters, [&](const auto& one) { return one->IsBoss() == boss; });
    // The id, the flag and the pending win are what a real battle would leave. Loading the current
    // scene again makes the map credit them, so the map must already be open.
    DynamicValue::Get().lastCampaignUnitCombat = (*beaten)->id;
    DynamicValue::Get().isCampaignMonsterWin = true;
    Records().BOCampaignProgress.AddPendingWin(DynamicValue::Get().SelectedChapterId, (*beaten)->id);
    Load(Scene());
    Frames(3);
  }

  // Leaves the tutorial's gift as all that the player has.
  static void EmptyPurse() {
    for (const ConsumableType type : {GOLD, GEM, MEDAL, WOODS}) Records().BOConsumable.Add(type, -Count(type));
  }

  void TapWhereTheHandPoints() {
    Ref<Quillmoor::Lobby::Tutorial::TutorialArrow> hand;
    // Looks once a second for up to 15 seconds. A hand that does not come fails the test but
    // returns from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    for (int second = 0; !hand && second < 15; ++second) {
      RunFor(1);
      // The kill's experience may have brought a level, whose popup the step waits for.
      if (IsShown("LevelupRewardPopup.goMain")) Tap("LevelupRewardPopup.btnClose");
      hand = FindFirst<Quillmoor::Lobby::Tutorial::TutorialArrow>();
    }
    ASSERT_TRUE(hand);
    Tap(Spot(*hand->target));
  }
};

TEST_F(MapHudTest, ANewPlayerGetsAHintAndLocksThatSwallowTaps) {
  EnterMap();
  EXPECT_TRUE(IsShown("CampaignMapUI.goGuideTap"));
  RunFor(1.5);
  for (const char* button : {"btnOpenDeck", "btnOpenHero", "btnOpenShop"}) Tap(std::string("CampaignMapUI.") + button);
  for (const char* hidden :
       {"CampaignMapUI.goGuideTap", "NormalTeamManagerUI._goMain", "AltarHeroUI.goMain", "ShopPanel.goMain"}) {
    EXPECT_FALSE(IsShown(hidden)) << hidden;
  }
}

TEST_F(MapHudTest, UnlockedButtonsOpenTheirScreensAndTheCardNoticeFollowsThePurse) {
  StartInLobby();
  Load(Chapter().sceneName);
  RunFor(1.5);
  EXPECT_FALSE(IsShown("CampaignMapUI.goGuideTap"));
  EXPECT_TRUE(IsShown("CampaignMapUI.goNoticeUpgradeUnit"));
  EmptyPurse();

  for (const auto& [button, close] : {std::pair("btnOpenDeck", "NormalTeamManagerUI._btnClose"),
                                      {"btnOpenHero", "AltarHeroUI._btnClose"},
                                      {"btnOpenShop", "ShopPanel.btnClose"}}) {
    Tap(std::string("CampaignMapUI.") + button);
    RunFor(1);
    Tap(close);
    RunFor(1);
    EXPECT_FALSE(IsShown(close));
  }
  EXPECT_FALSE(IsShown("CampaignMapUI.goNoticeUpgradeUnit"));

  Tap("CampaignMapUI.btnBack");
  EXPECT_TRUE(WaitForScene("HomeScene"));
}

// Lit when the hero screen offers a level that the purse covers: the next of attack, HP or mana regeneration, with the
// stone that every tenth level asks, below the highest level.
TEST_F(MapHudTest, TheHeroNoticeLightsForALevelThatCanBePaid) {
  // The prices show in pairs of cases, one short and one exact. From level 1 a level costs 1000
  // medals. With attack at 9 and regeneration at 2, the cheapest is regeneration at 2000. With all
  // at 9, the next level is a tenth, and asks 20 stone on top of 9000 medals.
  struct Case {
    int attackAndHp, regen, medals, stone;
    bool isLit;
  };
  const int highest = GameConfig::Instance().HeroAltarMaxLevel;
  // In the order of the levels, which only rise.
  const Case cases[] = {
      {1, 1, 999, 0, false},
      {1, 1, 1000, 0, true},
      {9, 2, 1999, 0, false},
      {9, 2, 2000, 0, true},
      {9, 9, 9000, 19, false},
      {9, 9, 9000, 20, true},
      {highest - 1, highest - 1, 1'000'000, 1000, false},
  };
  EnterMap();
  BOHeroAltar& altar = Records().BOHeroAltar;
  for (const auto& [attackAndHp, regen, medals, stone, isLit] : cases) {
    SCOPED_TRACE(fmt::format("levels {} and {}, {} medals, {} stone", attackAndHp, regen, medals, stone));
    while (altar.LevelAttack() < attackAndHp) altar.LevelupAttack(), altar.LevelupHp();
    while (altar.LevelRegenMana() < regen) altar.LevelupRegenMana();
    EmptyPurse();
    // EmptyPurse does not touch stone, so the difference brings it to the case's number, up or
    // down.
    Records().BOConsumable.Add(STONE, stone - Count(STONE));
    Records().BOConsumable.Add(MEDAL, medals);
    RunFor(1.5);
    EXPECT_EQ(IsShown("CampaignMapUI.goNoticeUpgradeHero"), isLit);
  }
}

TEST_F(MapHudTest, ANewPlayerWhomTheLobbySendsBackIsToldWhy) {
  EnterMap();
  RunFor(1);
  Tap("CampaignMapUI.btnBack");
  // The lobby returns the player, so after 2.5 seconds he is on the map again with the reason
  // shown.
  RunFor(2.5);
  EXPECT_EQ(Scene(), Chapter().sceneName);
  EXPECT_TRUE(Shows(Words::Translate("HUD_HOME_CLOSED")));
}

TEST_F(MapHudTest, AnUnlocksGiftIsPaidAsItIsAnnouncedAndOnce) {
  EnterMap([] { CountKills(GameConfig::Instance().UnlockCardManager - 1); });
  EmptyPurse();
  ReturnFromBeating();
  RunFor(1);
  EXPECT_EQ(Count(WOODS), 5);
  EnterMap();
  RunFor(5);
  EXPECT_EQ(Count(WOODS), 5);
}

// The saver may write the unlock's mark in any frame after it is set, and the popup plays for seconds.
TEST_F(MapHudTest, AKillWhileAnUnlockIsAnnouncedKeepsItsGift) {
  EnterMap([] { CountKills(GameConfig::Instance().UnlockCardManager - 1); });
  EmptyPurse();
  ReturnFromBeating();
  RunFor(2);
  ASSERT_TRUE(Profile().HasShowUnlockCard());
  // Saves the mark while the popup is still playing, then kills the game. The gift must be in that
  // same save: were it added when the popup ends, the mark would stop it from being paid later and
  // the player would lose it.
  GameSaver::ForceSave();
  Kill();
  EnterMap();
  RunFor(5);
  EXPECT_EQ(Count(WOODS), 5);
  EXPECT_EQ(Count(MEDAL), 500);
}

TEST_F(MapHudTest, TheUpgradeTutorialIsFinishedWithItsGiftAlone) {
  EnterMap([] { CountKills(GameConfig::Instance().UnlockCardManager - 1); });
  EmptyPurse();
  // The gift is too small for this card, which now leads the deck.
  const int64_t rare = GameData::StaticData().CardData.GetData(UnitCardId::Soldier_R_Viking)->id;
  Records().BOMilitaryCollection.CollectCard(rare, 1);
  Records().BOCampaignTeam.AddUnit(0, rare);
  ReturnFromBeating();
  RunFor(1);
  EXPECT_TRUE(Shows(Words::Translate("UNLOCK_CARDS_HINT")));

  for (int step = 0; step < 3; ++step) ASSERT_NO_FATAL_FAILURE(TapWhereTheHandPoints());
  ASSERT_TRUE(WaitForText(Words::Translate("TUTORIAL_NEXT"), 3));
  RunFor(0.3);
  TapText(Words::Translate("TUTORIAL_NEXT"));
  EXPECT_TRUE(Tutorials().IsCompleted(TutorialType::UPGRADE_TROOP));
  EXPECT_TRUE(Shows("Lv.2/10"));

  // Neither the popup nor the gift comes again.
  Restart();
  Load(Chapter().sceneName);
  RunFor(5);
  EXPECT_EQ(Count(MEDAL), 0);
  EXPECT_EQ(Count(WOODS), 0);
}

TEST_F(MapHudTest, TheShopTutorialIsFinishedWithItsGiftAlone) {
  EnterAtTheShopsUnlock();
  EmptyPurse();
  ReturnFromBeating();

  for (int step = 0; step < 2; ++step) ASSERT_NO_FATAL_FAILURE(TapWhereTheHandPoints());
  EXPECT_TRUE(Tutorials().IsCompleted(TutorialType::BUY_SHOP_ITEM));
  EXPECT_EQ(DismissRewards(), 1);
  EXPECT_EQ(Count(MEDAL), 100);
}

TEST_F(MapHudTest, TheShopTutorialLetsGoWhenItsOfferIsSoldOut) {
  EnterAtTheShopsUnlock();
  // Bought beforehand, so the tutorial finds its offer gone after the first step and has to
  // complete itself rather than wait for a purchase.
  Records().BOBlackMarket.Buy(0);
  ReturnFromBeating();

  ASSERT_NO_FATAL_FAILURE(TapWhereTheHandPoints());
  EXPECT_TRUE(WaitUntil([] { return Tutorials().IsCompleted(TutorialType::BUY_SHOP_ITEM); }, 5));
}

TEST_F(MapHudTest, TheShopTutorialLetsGoOfAPlayerWhoCannotPay) {
  EnterAtTheShopsUnlock();
  ReturnFromBeating();
  ASSERT_NO_FATAL_FAILURE(TapWhereTheHandPoints());
  // Emptied once the tutorial is under way, so that the gift cannot pay. After the second refused
  // purchase the tutorial must have let go of the player.
  EmptyPurse();

  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_NO_FATAL_FAILURE(TapWhereTheHandPoints());
    RunFor(0.5);
    TapText("OK");
  }
  EXPECT_FALSE(Tutorials().isActivating());
}

TEST_F(MapHudTest, UnlocksThatFallTogetherAreAnnouncedOneAVisit) {
  EnterMap([] { CountKills(GameConfig::Instance().UnlockHero); });
  const auto announced = [] {
    return Profile().HasShowUnlockCard() + Profile().HasShowUnlockShop() + Profile().HasShowUnlockHero();
  };
  EXPECT_TRUE(WaitForText(Words::Translate("UNLOCK_CARDS_HINT"), 1));
  // Another kill on the same visit must not bring the next unlock. That waits until the map is
  // loaded again: cards first, then shop, then hero.
  EventDispatcherExtension::PostEvent(EventID::CAMPAIGN_KILL_ENEMY);
  EXPECT_EQ(announced(), 1);

  for (const char* hint : {"UNLOCK_SHOP_HINT", "UNLOCK_HERO_HINT"}) {
    Load(Scene());
    EXPECT_TRUE(WaitForText(Words::Translate(hint), 1));
  }
  EXPECT_EQ(announced(), 3);
}

TEST_F(MapHudTest, AChestOpensOnceItsProgressIsReachedAndPaysOnceAMode) {
  EnterMap();
  const ChapterRewardData chest = Chapter().rewards[0];
  const ConsumableBoxData& prize = chest.currencies.at(0);
  const int before = Count(prize.consumable);
  // Each index makes a new object name worth one step of progress. If the chest asks for 10, the
  // first call adds find-0 to find-8 and falls one short, and the second adds find-9.
  const auto explore = [](int from, int to) {
    for (int i = from; i < to; ++i) Records().BOCampaignProgress.CollectObjectInMap(1, fmt::format("find-{}", i), true);
  };
  // The wait lets the panel catch up with records changed behind it. The count of rewards
  // dismissed is 0 when the chest stayed shut.
  const auto tapChest = [&] {
    RunFor(1.1);
    Tap("ChapterRewardPanelUI._btnChest[0]");
    return static_cast<size_t>(DismissRewards());
  };

  explore(0, chest.progressRequire - 1);
  EXPECT_EQ(tapChest(), 0u);
  explore(chest.progressRequire - 1, chest.progressRequire);
  EXPECT_EQ(tapChest(), chest.cards.size() + chest.currencies.size());
  EXPECT_NEAR(Get("ChapterRewardPanelUI._imgProgress")["fill"].get<double>(),
              1.0 * chest.progressRequire / Chapter().totalProgress, 0.001);

  Restart();
  Load(Chapter().sceneName);
  EXPECT_EQ(tapChest(), 0u);
  EXPECT_TRUE(IsShown("ChapterRewardPanelUI._gameObjectsClaimed[0]"));
  // Goes around the button to claim a second time. It is refused with a notice, and the purse
  // keeps the one prize.
  FindFirst<ChapterRewardPanelUI>()->ClaimChest(0);
  EXPECT_TRUE(WaitForText(Words::Translate("CHAPTER_NOTICE_CLAIM_NOT_ENOUGH_REQUIRE"), 1));
  EXPECT_EQ(Count(prize.consumable), before + prize.quantity);

  // Claims and progress are kept for each mode, so in Normal the chest is unclaimed and the bar is
  // empty.
  DynamicValue::Get().curChapterMode = ChapterMode::Normal;
  RunFor(1.1);
  EXPECT_FALSE(IsShown("ChapterRewardPanelUI._gameObjectsClaimed[0]"));
  EXPECT_EQ(Get("ChapterRewardPanelUI._imgProgress")["fill"], 0);
}

TEST_F(MapHudTest, BeatingTheBossOffersToStayOrToGoHome) {
  EnterMap();
  ReturnFromBeating(/*boss=*/true);
  // Through the boss's last words, from a corner that no button is in.
  for (int tap = 0; tap < 20; ++tap) {
    RunFor(0.5);
    Tap(Spot::Pixel(10, 900));
  }
  Tap("ChapterCompletePopup.btnStay");
  EXPECT_FALSE(IsShown("CampaignMapUI.ChapterCompletePanel"));

  // The first choice closed the panel, so the event is posted by hand to bring it back for the
  // other choice.
  EventDispatcherExtension::PostEvent(EventID::CAMPAIGN_PASS_CHAPTER);
  RunFor(0.5);
  Tap("ChapterCompletePopup.btnLeave");
  EXPECT_TRUE(WaitForScene("HomeScene"));
}

}  // namespace
