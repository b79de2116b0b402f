/*
 * Tests the rules of the player's saved records through their public methods: the wallet, the
 * profile, the campaign, the cards and the hero altar. All suites share the SmallGame fixture
 * under different names, so each test starts from the same small set of cards and resources. Many
 * tests check the result of a call together with the events it posts, since other parts such as
 * missions count those. EventsOf runs an action and returns what was posted during it.
 */
#include "data/rewards/user_data_helper.h"
#include "data/small_game.h"
#include "data/util/game_util.h"

using namespace std::chrono;
using enum ChapterMode;

namespace {

using Wallet = SmallGame;
using Profile = SmallGame;
using Campaign = SmallGame;
using Cards = SmallGame;
using Altar = SmallGame;

constexpr char kChanged[] = "DATA_CONSUMABLE_CHANGE";

TEST_F(Wallet, GrantsAndPaymentsChangeTheCountAndPostWhatMissionsCount) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The steps run in order on one wallet, so each count follows from the one before. A payment
  // beyond the balance and a change of 0 leave the count alone and post nothing. Gold stops at the
  // largest int instead of wrapping, yet its event carries the full amount asked for. Keys stop at
  // 5 and torches at 180, and a grant that is cut off by the limit still posts the change.
  const struct {
    ConsumableType type;
    int quantity, count;
    std::vector<std::string> events;
  } steps[] = {{GEM, -30, 20, {}},
               {GEM, 0, 20, {}},
               {GEM, -20, 0, {"USER_PAY_GEM -20", kChanged}},
               {GEM, 3, 3, {"USER_COLLECT_GEM 3", kChanged}},
               {GOLD, -1, 0, {}},
               {GOLD, 500, 500, {"USER_COLLECT_GOLD 500", kChanged}},
               {GOLD, kMost, kMost, {"USER_COLLECT_GOLD 2147483647", kChanged}},
               {GOLD, -kMost, 0, {"USER_PAY_GOLD -2147483647", kChanged}},
               {MEDAL, 9, 9, {"USER_COLLECT_MEDAL 9", kChanged}},
               {MEDAL, -4, 5, {"USER_PAY_MEDAL -4", kChanged}},
               {STONE, 2, 2, {"USER_COLLECT_STONE 2", kChanged}},
               {WOODS, 2, 2, {"USER_COLLECT_WOODS 2", kChanged}},
               {WOODS, -1, 1, {kChanged}},
               {KEY_CHALLENGE, -1, 4, {kChanged}},
               {KEY_CHALLENGE, 10, 5, {kChanged}},
               {TORCH_LIGHT, kMost, 180, {kChanged}}};
  for (const auto& step : steps) {
    SCOPED_TRACE(fmt::format("{} {}", step.quantity, ToString(step.type)));
    EXPECT_EQ(EventsOf([&] { Records().BOConsumable.Add(step.type, step.quantity); }), step.events);
    EXPECT_EQ(Count(step.type), step.count);
  }
}

TEST_F(Wallet, APriceIsTakenWholeOrNotAtAll) {
  // One price of two boxes, gems first and cards second, so a shortage in the second shows whether
  // the first was already taken.
  const auto pay = [](int gems, UnitCardId kind, int copies) {
    return GameUtil::CheckAndRemoveRequireResource({ConsumableBoxData(GEM, gems), CardBoxData(kind, copies)});
  };
  // The reference is read again after each payment, so it must go on pointing at the live card.
  const UserCard& archer = *Records().BOMilitaryCollection.GetUserCard(kArcher);
  // The player has 20 gems, one too few.
  EXPECT_FALSE(pay(21, UnitCardId::Soldier_Archer, 1));
  EXPECT_FALSE(pay(5, UnitCardId::Soldier_Archer, 3)) << "the card itself is no spare copy";
  EXPECT_FALSE(pay(5, UnitCardId::Soldier_Tanker, 1)) << "not owned";
  EXPECT_FALSE(pay(5, UnitCardId::M_REAPER, 1)) << "no such card";
  // After four refusals nothing is missing, not even the 5 gems that could have been paid.
  EXPECT_EQ(std::pair(Count(GEM), archer.number), std::pair(20, 3));

  EXPECT_TRUE(pay(20, UnitCardId::Soldier_Archer, 2));
  EXPECT_EQ(std::pair(Count(GEM), archer.number), std::pair(0, 1));
  // Only the card itself is left, and that one cannot be removed.
  EXPECT_FALSE(Records().BOMilitaryCollection.RemoveCard(kArcher, 1));
}

TEST_F(Wallet, ARewardGrantsEveryBoxAndSkipsAKindWithoutACard) {
  // The kind without a card comes first, so skipping it must not stop the boxes behind it. Gold
  // comes twice, and both boxes must count.
  const RewardData reward{
      .cards = {{UnitCardId::M_REAPER, 1}, {UnitCardId::Soldier_Tanker, 3}, {UnitCardId::Soldier_Archer, 2}},
      .currencies = {{GOLD, 100}, {GOLD, 100}, {GEM, 0}}};
  UserDataHelper::AddMultiReward(reward.currencies, reward.cards);

  EXPECT_EQ(Count(GOLD), 200);
  std::vector<std::array<int, 3>> owned;
  for (const UserCard* card : Records().BOMilitaryCollection.GetUserCards()) {
    owned.push_back({card->number, card->star, card->level});
  }
  // The rows are number, star and level. The archer goes from 3 copies to 5 and keeps its star and
  // level, while the tanker is new and starts at star 1 and level 1.
  EXPECT_EQ(owned, (std::vector<std::array<int, 3>>{{1, 1, 1}, {5, 2, 5}, {3, 1, 1}}));
  // Two lines for gold, one for the gems although their quantity is 0, and one for the tanker.
  EXPECT_EQ(Logged("GOLD x100") + Logged("GEM x0") + Logged("Soldier_Tanker x3"), 4);
  EXPECT_EQ(Logged("M_REAPER has no card"), 1);
}

TEST_F(Profile, AllowancesRefillWhenTheUtcDateChanges) {
  BOProfile& profile = Records().BOProfile;
  const sys_days day = 2026y / March / 5;
  // A login one minute before midnight gets nothing. The last two share the day number with the
  // login before them, and the last one its month as well, so the whole date has to be compared.
  const std::pair<UtcTime, bool> logins[] = {{day, true},
                                             {day + 23h + 59min, false},
                                             {day + 24h, true},
                                             {sys_days{2026y / April / 6}, true},
                                             {sys_days{2027y / April / 6}, true}};
  for (const auto& [time, refills] : logins) {
    Time::SetUtc(time);
    profile.OnLoginGame();
    EXPECT_EQ(profile.IsAvailableRewardTodayLogin(), refills);
    EXPECT_EQ(profile.AdsRewardChestCount(), refills ? 3 : 0);
    // Emptied by hand, so that at the next login a full allowance can only come from a refill.
    profile.SetIsAvailableRewardTodayLogin(false);
    profile.SetAdsRewardChestCount(0);
  }
  // Each login counts, also the one that refilled nothing.
  EXPECT_EQ(profile.LoginCount(), 5);
}

TEST_F(Profile, ExperienceBecomesLevels) {
  BOProfile& profile = Records().BOProfile;
  // The first level costs 80 and the second 100, so a total of 250 gives level 3 with 70 left
  // over.
  for (const auto& [total, level, remain] : {std::array{79, 1, 79}, {80, 2, 0}, {250, 3, 70}}) {
    const int gain = total - Count(USER_EXP);
    EXPECT_THAT(EventsOf([&] { profile.CollectUserExp(gain); }), ElementsAre(kChanged, "USER_COLLECT_EXP"));
    int left = -1;
    EXPECT_EQ(profile.GetCurrentLevel(left), level);
    EXPECT_EQ(left, remain);
  }
}

TEST_F(Profile, KillsAndChaptersOpenFeaturesInTurn) {
  BOProfile& p = Records().BOProfile;
  std::vector<int> byKills, byChapters;
  for (int kills = 1; kills <= 10; ++kills) {
    p.OnKillMonster();
    // Each feature has its own decimal digit, so one number shows which are open: 11 means cards
    // and shop but not yet the hero upgrade. The features open at 3, 5 and 10 kills.
    byKills.push_back(p.IsUnlockCardManager() + 10 * p.IsUnlockShop() + 100 * p.IsUnlockHeroUpgrade());
  }
  for (int passed = 0; passed <= 3; ++passed) {
    Records().BOCampaignProgress.SetPassChapter(passed, Easy);
    byChapters.push_back(p.IsUnlockDailyQuest() + 10 * p.IsUnlockLegendTower() + 100 * p.IsUnlockAFK() +
                         1000 * p.IsUnlockChallenge());
  }
  EXPECT_THAT(byKills, ElementsAre(0, 0, 1, 1, 11, 11, 11, 11, 11, 111));
  EXPECT_THAT(byChapters, ElementsAre(0, 11, 111, 1111));
}

TEST_F(Profile, TheConfigurationSetsWhereANewPlayerStartsAndWhereTheTowerEnds) {
  // The configuration has to be set before the restart, which starts the game with it.
  configYaml = "GameConfig: {StartChapterEasy: 4, TowerLevelPass: 1}";
  Restart();
  BOProfile& profile = Records().BOProfile;
  EXPECT_EQ(DynamicValue::Get().SelectedChapterId, 4);
  EXPECT_EQ(profile.LegendTowerCollectedLevel(), 1);
  profile.CompleteLegendTowerLevel(2);
  // Floor 3 does not count here, as the level stays at 2.
  profile.CompleteLegendTowerLevel(3);
  EXPECT_EQ(profile.LegendTowerLevel(), 2);
}

TEST_F(Campaign, EachModeOfAChapterHasItsOwnObjectsWinsChestsAndHeroPosition) {
  Table("Campaign/Chapter/One", "ChapterData: {id: 1, rewards: [{progressRequire: 1}, {progressRequire: 2}, {}]}");
  BOCampaignProgress& progress = Records().BOCampaignProgress;
  // The second round starts with the same checks for nothing collected, which fail if anything
  // done in Easy leaks into Hard.
  for (const ChapterMode mode : {Easy, Hard}) {
    DynamicValue::Get().curChapterMode = mode;
    EXPECT_FALSE(progress.IsCollectedObjectInMap("sack"));
    EXPECT_FALSE(progress.IsPendingWin(1, "wolf"));
    EXPECT_FALSE(progress.IsEnoughRequireChapterReward(1, 0));
    EXPECT_FALSE(Records().BOProfile.LoadSaveMoving());

    progress.CollectObjectInMap(1, "sack", true);
    // The last argument tells whether the object counts as progress. The gate does not, so
    // progress stays at 1, enough for the first chest but not for the second.
    progress.CollectObjectInMap(1, "gate", false);
    progress.AddPendingWin(1, "wolf");
    EXPECT_TRUE(progress.IsPendingWin(1, "wolf"));
    EXPECT_FALSE(progress.IsPendingWin(2, "wolf"));
    Records().BOProfile.SaveHeroPos({1, 2, 0});
    EXPECT_TRUE(progress.IsCollectedObjectInMap("sack"));
    EXPECT_TRUE(progress.IsEnoughRequireChapterReward(1, 0));
    EXPECT_FALSE(progress.IsEnoughRequireChapterReward(1, 1));
    EXPECT_TRUE(progress.CollectChapterReward(1, 0));
    EXPECT_FALSE(progress.CollectChapterReward(1, 0));
    EXPECT_FALSE(progress.IsCollectedChapterReward(1, 1));
  }
  // The mode is still Hard after the loop, so only that mode's win is taken and the Easy one is
  // still pending below.
  EXPECT_TRUE(progress.TakePendingWin("wolf"));
  EXPECT_FALSE(progress.TakePendingWin("wolf"));
  DynamicValue::Get().curChapterMode = Easy;
  EXPECT_TRUE(progress.IsPendingWin(1, "wolf"));
}

TEST_F(Campaign, PassingAChapterOpensTheNextModeAndEarnsThatModesReward) {
  BOCampaignProgress& progress = Records().BOCampaignProgress;
  EXPECT_TRUE(progress.IsLockChallengeMode(2, Easy));
  progress.SetPassChapter(1, Easy);
  for (const auto& [mode, next] : {std::pair{Easy, Normal}, {Normal, Hard}, {Hard, Hell}}) {
    EXPECT_FALSE(progress.IsLockChallengeMode(2, mode));
    EXPECT_TRUE(progress.IsLockChallengeMode(2, next));
    progress.SetPassChapter(2, mode);
    EXPECT_FALSE(progress.IsLockChallengeMode(2, next));
    // Easy has no mode reward, so passing it earns none.
    EXPECT_EQ(progress.IsEnoughRequireChallengeModeReward(2, mode), mode != Easy);
    EXPECT_FALSE(progress.IsEnoughRequireChallengeModeReward(2, next));
  }
  progress.CollectChallengeModeReward(2, Normal);
  // True stands for a reward that has been collected: Hard has been passed too, but its reward was
  // not taken and it gives false.
  EXPECT_TRUE(progress.AvailableChallengeModeReward(2, Normal));
  EXPECT_FALSE(progress.AvailableChallengeModeReward(2, Hard));

  // Passing an earlier chapter again posts the event but does not move the progress back from 3.
  EXPECT_THAT(EventsOf([&] { progress.SetPassChapter(1, Easy); }), ElementsAre("CAMPAIGN_PASS_CHAPTER"));
  EXPECT_EQ(progress.CurrChapterEasy(), 3);
}

TEST_F(Campaign, AnArenaBeatenAgainIsListedAgain) {
  BOUserArena& arenas = Records().BOUserArena;
  const ArenaData pit("pit", 1, 4, {}, {});
  arenas.CollectArena(pit);
  arenas.CollectArena(pit);
  // The same object handed in twice is listed once, while one built anew with equal values is
  // listed as another win, which makes two.
  arenas.CollectArena({"pit", 1, 4, {}, {}});
  EXPECT_EQ(arenas.ArrayUnlockedArena().size(), 2u);
}

TEST_F(Cards, StarsBoundLevels) {
  BOMilitaryCollection& collection = Records().BOMilitaryCollection;
  // One copy at star 4 and level 40, which is as far as four stars allow. The fifth star opens
  // level 41, and there is no sixth.
  collection.CollectCard(kTanker, 1, 4, 40);
  const auto upLevel = [&] { collection.UpCardLevel(kTanker); };
  const auto upStar = [&] { collection.UpCardStar(kTanker); };
  EXPECT_THAT(EventsOf(upLevel), IsEmpty());
  EXPECT_THAT(EventsOf(upStar), ElementsAre("level_up", "USER_CARD_STAR_UP #101"));
  EXPECT_THAT(EventsOf(upLevel), ElementsAre("level_up", "USER_CARD_LEVEL_UP #101"));
  EXPECT_THAT(EventsOf(upStar), IsEmpty());
  EXPECT_THAT(EventsOf([&] { collection.UpCardLevel(102); }), IsEmpty()) << "not owned";
  const UserCard& card = *collection.GetUserCard(kTanker);
  EXPECT_EQ(std::pair(card.star, card.level), std::pair(5, 41));
}

TEST_F(Cards, UpgradesCostMoreWithRankAndRarity) {
  using Rules = BOMilitaryCollection;
  // The kind stays the same while the rarity changes, so the price follows the rarity passed in
  // and not the card's own.
  constexpr UnitCardId kKind = UnitCardId::Soldier_Archer;
  EXPECT_EQ(Spelled(Rules::GetRequireResourceUpLevel(kKind, Rarity::SR, 1)), "500 MEDAL, 15 WOODS");
  EXPECT_EQ(Spelled(Rules::GetRequireResourceUpLevel(kKind, Rarity::RARE, 3)), "4000 MEDAL, 30 WOODS");
  EXPECT_EQ(Spelled(Rules::GetRequireResourceUpStar(kKind, Rarity::NORMAL, 1)), "1000 GOLD, 1 Soldier_Archer");
  EXPECT_EQ(Spelled(Rules::GetRequireResourceUpStar(kKind, Rarity::NORMAL, 3)), "9000 GOLD, 4 Soldier_Archer");
  EXPECT_EQ(Spelled(Rules::GetRequireResourceUpStar(kKind, Rarity::SR, 2)), "10000 GOLD, 2 Soldier_Archer");
}

TEST_F(Cards, TheDeckFillsItsGapsAndThenReplacesItsFirstCard) {
  BOCampaignTeam& deck = Records().BOCampaignTeam;
  // Both owned cards are already in the deck, so there is nothing to fill in.
  EXPECT_FALSE(deck.AutoFillCardDeck());
  EXPECT_THAT(EventsOf([&] { EXPECT_FALSE(deck.AddToTeam(kArcher)); }), IsEmpty());
  EXPECT_THAT(EventsOf([&] { EXPECT_TRUE(deck.RemoveFromTeam(kSpearman)); }), ElementsAre("USER_TEAM_CHANGE"));
  EXPECT_FALSE(deck.RemoveFromTeam(kSpearman));

  for (int64_t id = 151; id <= 158; ++id) Records().BOMilitaryCollection.CollectCard(id, 1);
  EXPECT_TRUE(deck.AutoFillCardDeck());
  // The spearman returns to the slot it left, and six of the eight newcomers fill the deck up to
  // 8, leaving 157 and 158 out.
  EXPECT_THAT(Deck(), ElementsAre(100, 103, 151, 152, 153, 154, 155, 156));
  EXPECT_FALSE(deck.AutoFillCardDeck());

  // The deck is full, so the newcomer takes the first slot, where the spearman was.
  EXPECT_THAT(EventsOf([&] { deck.AddToTeam(158); }), ElementsAre("USER_TEAM_CHANGE"));
  EXPECT_TRUE(deck.RemoveUnit(7));
  // Slots are numbered from 0, so 7 is the last and 8 does not exist.
  EXPECT_FALSE(deck.RemoveUnit(8));
  EXPECT_THAT(Deck(), ElementsAre(158, 103, 151, 152, 153, 154, 155));
  // The squad is a record of its own, and changes to the deck leave it alone.
  EXPECT_EQ(Records().BOSquadTeam.GetTeam().size(), 2u);
}

TEST_F(Altar, LevelsStopAtTheHighestAndOnlySomeArePosted) {
  // With 2 as the highest level, each stat can be raised once and the second attempt must fail
  // without posting.
  configYaml = "GameConfig: {HeroAltarMaxLevel: 2}";
  Restart();
  BOHeroAltar& altar = Records().BOHeroAltar;
  const struct {
    bool (BOHeroAltar::*raise)();
    int (BOHeroAltar::*level)() const;
    bool posts;
  } stats[] = {{&BOHeroAltar::LevelupHp, &BOHeroAltar::LevelHp, true},
               {&BOHeroAltar::LevelupAttack, &BOHeroAltar::LevelAttack, true},
               {&BOHeroAltar::LevelupSkillCd, &BOHeroAltar::LevelSkillCd, true},
               {&BOHeroAltar::LevelupRegenMana, &BOHeroAltar::LevelRegenMana, false},
               {&BOHeroAltar::LevelupSkillAttack, &BOHeroAltar::LevelSkillDamage, false}};
  for (const auto& stat : stats) {
    std::vector<std::string> expected{"level_up"};
    if (stat.posts) expected.push_back("USER_HERO_UPGRADE");
    EXPECT_EQ(EventsOf([&] { EXPECT_TRUE((altar.*stat.raise)()); }), expected);
    EXPECT_THAT(EventsOf([&] { EXPECT_FALSE((altar.*stat.raise)()); }), IsEmpty());
    EXPECT_EQ((altar.*stat.level)(), 2);
  }
}

TEST_F(Altar, EveryTenthLevelAlsoCostsStone) {
  const std::pair<int, const char*> costs[] = {
      {1, "0 MEDAL"}, {9, "8000 MEDAL"}, {10, "9000 MEDAL, 20 STONE"}, {20, "19000 MEDAL, 40 STONE"}};
  for (const auto& [level, cost] : costs) EXPECT_EQ(Spelled(ToBoxes(BOHeroAltar::GetRequireResources(level))), cost);
}

}  // namespace
