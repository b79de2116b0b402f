/*
 * Tests how the player's records get to the disk and back: when a save happens, what the documents
 * look like, and what becomes of damaged or absurd ones. A change stays in memory until the timed
 * save, a save at the end of a frame, a forced save, suspending or quitting writes it. Disk reads
 * the stored file itself, while Document reads the preferences in memory, so the tests can tell
 * the two apart. Records are loaded on first use, which is why tests put a document in place
 * before they touch Records. The last tests check what the player is told when a save was set
 * aside or cannot be written.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "data/save/game_saver.h"
#include "data/small_game.h"
#include "engine/content/scenes.h"
#include "engine/store/prefs_file.h"
#include "framework/popups/alert_popup_ui.h"
#include "support/store_lock.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// A key that counts its comparisons, to tell a look-up from a search through every entry.
struct CountedKey {
  friend bool operator==(CountedKey a, CountedKey b) {
    ++comparisons;
    return a.id == b.id;
  }

  int id;
  // Shared by all keys, so a test has to reset it right before the part it measures.
  static inline int comparisons = 0;
};

}  // namespace

// A specialization of std::hash cannot stand inside the unnamed namespace, so that is closed above
// and opened again below. Hashing does not count as a comparison.
template <>
struct std::hash<CountedKey> {
  size_t operator()(CountedKey key) const { return std::hash<int>{}(key.id); }
};

namespace {

// One key for each saved record. The number of keys is also the number of documents a first start
// must write.
const std::vector<std::string> kKeys{"userprofile",      "userconsumable",     "usermining",      "userarea",
                                     "campaignprogress", "militarycollection", "militarytraning", "campaignteam",
                                     "squadteam",        "useraltar",          "userblackmarket"};

class Saving : public SmallGame {
 protected:
  // What a kill at this instant would leave.
  std::map<std::string, std::string> Disk() const {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : PrefsFile(dataFolder.Path() + "/prefs.db").Read()) {
      if (const auto* text = std::get_if<std::string>(&value)) texts[key] = *text;
    }
    return texts;
  }

  // Without blanks, and with the random ids of boxes masked.
  static std::string Document(const std::string& key) {
    // This also strips blanks inside quoted texts, so expected documents must be written without
    // any.
    const std::string text = std::regex_replace(Prefs::GetString(key), std::regex(R"(\s)"), "");
    // Only an id right behind a quantity is masked. The id of an arena stands elsewhere and is
    // compared as it is.
    return std::regex_replace(text, std::regex(R"(("quantity":\d+,"id":)-?\d+)"), "$1?");
  }

  static void ChangeEveryRecord() {
    UserData& records = Records();
    records.BOProfile.OnLoginGame();
    records.BOProfile.SaveHeroPos({0, -2.5f, 0});
    records.BOProfile.OnKillMonster();
    records.BOProfile.ShowUnlockShop();
    records.BOHeroAltar.LevelupAttack();
    records.BOMilitaryTrainingStadium.UpLevelBonus();
    records.BOMilitaryCollection.CollectCard(kTanker, 1);
    records.BOCampaignTeam.RemoveFromTeam(kSpearman);
    // Slot 5 leaves a gap after slots 0 and 1, so the document must keep the slot numbers and not
    // just the order.
    records.BOSquadTeam.AddUnit(5, kTanker);
    records.BOCampaignProgress.CollectObjectInMap(1, "campaign-12", true);
    records.BOCampaignProgress.CollectChapterReward(1, 0);
    records.BOCampaignProgress.CollectChallengeModeReward(1, ChapterMode::Normal);
    records.BOCampaignProgress.SetPassChapter(1, ChapterMode::Easy);
    records.BOCampaignProgress.AddPendingWin(1, "campaign-7");
    records.BOUserMining.MiningExtend(WOODS, 3);
    records.BOUserArena.CollectArena({"pit", 2, 14, {{MEDAL, 40}}, {{KEY_CHALLENGE, 1}}});
    records.BOBlackMarket.Buy(0);
  }
};

TEST_F(Saving, AFirstStartWritesTheElevenRecordsAndASecondLeavesThemAlone) {
  Spawn("GameSaver: {}");
  // The saver first writes after 3 seconds, so nothing may be there at 2.9 and everything must be
  // at 3.1.
  RunFor(2.9);
  EXPECT_THAT(Disk(), IsEmpty());
  RunFor(0.2);
  EXPECT_EQ(Disk().size(), kKeys.size());

  // A rewrite would drop the trailing blanks.
  std::map<std::string, std::string> marked;
  for (const std::string& key : kKeys) marked[key] = Disk().at(key) + "  ";
  RestartWith(marked);
  EXPECT_EQ(Count(GEM), 20);
  // Long enough for two more timed saves, neither of which may rewrite a record that has not
  // changed.
  RunFor(7);
  EXPECT_EQ(Disk(), marked);
}

// Idle time counts on while the game time is held or slowed, and a kill must not lose it.
TEST_F(Saving, TheTimedSaveKeepsToRealTimeWhileTheWindowIsHiddenOrTheGameSlowed) {
  Spawn("GameSaver: {}");
  // Gets the first save out of the way, so that later ones are due to the gold alone.
  RunFor(3.1);
  const std::pair<std::string, std::function<void(bool)>> holds[] = {
      {"hidden", [&](bool on) { engine->SetShown(!on); }},
      {"slowed", [](bool on) { Time::SetScale(on ? 0.1f : 1); }},
  };
  int gold = 0;
  for (const auto& [name, hold] : holds) {
    SCOPED_TRACE(name);
    hold(true);
    Records().BOConsumable.Add(GOLD, 1);
    ++gold;
    RunFor(3.1);
    EXPECT_THAT(Disk().at("userconsumable"), HasSubstr(fmt::format(R"("GOLD": {})", gold)));
    hold(false);
  }
}

// No saver is spawned and no save is forced here, so the gold must be written by quitting and by
// going to the background.
TEST_F(Saving, TheLastChangeSurvivesQuittingAndTheBackground) {
  Records().BOConsumable.Add(GOLD, 7);
  Restart();
  EXPECT_EQ(Count(GOLD), 7);

  Records().BOConsumable.Add(GOLD, 70);
  engine->Suspend();
  EXPECT_THAT(Disk().at("userconsumable"), testing::HasSubstr(R"("GOLD": 77)"));
}

TEST_F(Saving, AClaimAndItsRewardReachTheDiskTogether) {
  GameSaver::ForceSave();
  const auto before = Disk();
  // The claim is a plain preference and the reward a record. Were the claim written by itself, a
  // kill in between would leave the pack taken and the gold never given.
  Prefs::SetString("pack", "taken");
  Records().BOConsumable.Add(GOLD, 123);
  RunFor(1);
  EXPECT_EQ(Disk(), before);

  GameSaver::ForceSave();
  EXPECT_EQ(Disk().at("pack"), "taken");
  EXPECT_THAT(Disk().at("userconsumable"), testing::HasSubstr(R"("GOLD": 123)"));
}

TEST_F(Saving, WhatAFrameShowsAsEarnedReachesTheDiskAsTheFrameEnds) {
  // An interval this long keeps the timed save out of the test.
  Spawn("GameSaver: {timeInterval: 100000}");
  GameSaver::ForceSave();
  const auto before = Disk();
  Records().BOConsumable.Add(GOLD, 5);
  RunFor(1);
  EXPECT_EQ(Disk(), before) << "what is not shown as earned waits for the timed save";

  // Two moments of one frame, and a change that is not shown but is made by then.
  Component& host = Scenes::RunHost();
  // Both callbacks run in the same frame, this one first. It asks for a save, and the second one
  // checks that the request alone has written nothing yet.
  host.After(Wait::NextFrame(), [] {
    Records().BOConsumable.Add(GOLD, 10);
    Prefs::SetString("pack", "taken");
    GameSaver::SaveAtEndOfFrame();
  });
  host.After(Wait::NextFrame(), [&] {
    EXPECT_EQ(Disk(), before) << "the frame is not over";
    // Made after the first request, and it must still be part of the write.
    Records().BOHeroAltar.LevelupAttack();
    GameSaver::SaveAtEndOfFrame();
  });
  Frames(1);
  EXPECT_EQ(Disk().at("pack"), "taken");
  // The 5 that were left waiting and the 10 of this frame.
  EXPECT_THAT(Disk().at("userconsumable"), HasSubstr(R"("GOLD": 15)"));
  EXPECT_THAT(Disk().at("useraltar"), HasSubstr(R"("levelAttack": 2)"));
  // One write has answered both requests, and none is left over.
  EXPECT_FALSE(GameSaver::IsSaveDue());
}

TEST_F(Saving, DocumentsKeepTheirMembersAndOrder) {
  GameSaver::ForceSave();
  ChangeEveryRecord();
  GameSaver::ForceSave();

  // The exact texts, since the names and the order of the members are what existing saves contain.
  // A box stores its resource as a number, with 4 for MEDAL and 6 for KEY_CHALLENGE, while
  // dictConsumable uses the names. Renumbering or renaming them would therefore change what old
  // saves mean. The slot that the spearman left stays in the team document with card 0.
  const std::map<std::string, std::string> expected{
      {"userprofile",
       R"({"name":"unamed","viewRVCount":0,"streakLogin":0,"loginCount":1,"lastLoginTime":134171784000000000,)"
       R"("isAvailableRewardTodayLogin":true,"AdsRewardChestCount":3,"AdsRewardChestPremiumCount":1,)"
       R"("AdsRewardGemCount":1,"AdsRewardGoldCount":2,"dictPos":{"100":{"x":0.0,"y":-2.5,"z":0.0,)"
       R"("normalized":{"x":0.0,"y":-1.0,"z":0.0,"length":1.0,"squaredLength":1.0},"length":2.5,)"
       R"("squaredLength":6.25}},"enemyKillCount":1,"HasShowUnlockCard":false,"HasShowUnlockShop":true,)"
       R"("HasShowUnlockHero":false,"HasShowUnlockDailyQuest":false,"HasShowUnlockChallenge":false,)"
       R"("HasShowUnlockAFK":false,"HasShowUnlockLegendTower":false,)"
       R"("LastTimeCollectAfkReward":-9223372036854775808,"LegendTowerLevel":0,"LegendTowerLevelCollected":0})"},
      {"userconsumable",
       R"({"dictConsumable":{"TORCH_LIGHT":180,"KEY_CHALLENGE":5,"GEM":20,"TICKET_FAST_CLEAR":5,"USER_EXP":20}})"},
      {"usermining", R"({"GemMiningPerMin":0,"GoldMiningPerMin":0,"WoodMiningPerMin":3,"StoneMiningPerMin":0,)"
                     R"("TorchLightMiningPerMin":2})"},
      {"userarea", R"({"ArrayUnlockedArena":[{"arenaId":"pit","campaignLevel":14,"chapterLevel":2,)"
                   R"("rewards":[{"consumable":4,"quantity":40,"id":?}],)"
                   R"("requireResource":[{"consumable":6,"quantity":1,"id":?}],"id":639083016000000000}]})"},
      {"campaignprogress",
       R"({"_dictActiveObject":{"campaign-12Easy":1},"_dictChapterProgress":{"k-100":1,"100-0":1},)"
       R"("_dictTakeReward":{"101":1},"currChapterEasy":2,"currChapterNormal":1,"currChapterHard":1,)"
       R"("currChapterHell":1,"_dictPendingWin":{"campaign-7Easy":1}})"},
      {"militarycollection",
       R"({"dictCard":{"100":{"staticCardId":100,"star":1,"number":1,"level":1,"NumberEnhance":0,"CostStamina":2},)"
       R"("103":{"staticCardId":103,"star":2,"number":3,"level":5,"NumberEnhance":2,"CostStamina":2},)"
       R"("101":{"staticCardId":101,"star":1,"number":1,"level":1,"NumberEnhance":0,"CostStamina":2}}})"},
      {"militarytraning", R"({"MilitaryBonusLevel":2})"},
      {"campaignteam", R"({"slots":[{"slotId":0,"userCardUnitId":0},{"slotId":1,"userCardUnitId":103}]})"},
      {"squadteam", R"({"slots":[{"slotId":0,"userCardUnitId":100},{"slotId":1,"userCardUnitId":103},)"
                    R"({"slotId":5,"userCardUnitId":101}]})"},
      {"useraltar", R"({"levelHp":1,"levelAttack":2,"levelCdSkill":1,"levelSkillDamage":1,"levelRegenMana":1,)"
                    R"("selectedHeroId":3001})"}};
  for (const auto& [key, text] : expected) EXPECT_EQ(Document(key), text);
  // Only the start is compared, up to the first offer, because the offers behind it are drawn at
  // random.
  EXPECT_THAT(Document("userblackmarket"),
              testing::StartsWith(R"({"lastTimeRefresh":5,"items":[{"index":0,"price":{"consumable":4,"quantity":100,)"
                                  R"("id":?},"isSold":true,"currencyBox":{"consumable":7,"quantity":0,"id":?},)"
                                  R"("cardBox":{"cardId":0,"quantity":1}},{"index":1,)"));
}

TEST_F(Saving, EveryDocumentReadsBackToTheSameData) {
  ChangeEveryRecord();
  // Neither 0.1 nor 7.3 has an exact binary form, so the text must carry enough digits to give
  // back the very same float.
  Records().BOProfile.SaveHeroPos({0.1f, 7.3f, 0});
  GameSaver::ForceSave();
  const auto written = Disk();

  // With another seed and a later clock, anything made up anew instead of read back would differ
  // from the first file. The hour must not cross midnight, or the market would draw new offers.
  options.seed = 99;
  options.now += std::chrono::hours{1};
  Restart();
  UserData& user = Records();
  EXPECT_EQ(user.BOProfile.LoadSaveMoving(), Vec3(0.1f, 7.3f, 0));
  // The records are loaded by now. Deleting the stored texts and marking each record as changed
  // makes the save write all of them from memory, as an unchanged record would not be written.
  for (const std::string& key : kKeys) Prefs::Delete(key);
  for (SavedRecord* record : std::initializer_list<SavedRecord*>{
           &user.BOProfile, &user.BOConsumable, &user.BOUserMining, &user.BOUserArena, &user.BOCampaignProgress,
           &user.BOMilitaryCollection, &user.BOMilitaryTrainingStadium, &user.BOCampaignTeam, &user.BOSquadTeam,
           &user.BOHeroAltar, &user.BOBlackMarket}) {
    record->SetDirty();
  }
  GameSaver::ForceSave();
  EXPECT_EQ(Disk(), written);
}

TEST_F(Saving, ANumberInPlaceOfADocumentIsKeptToo) {
  // Has to come before the first use of the records, which happens in Count below. The number is
  // kept as a number, not turned into text.
  Prefs::SetInt("userconsumable", 42);
  EXPECT_EQ(Count(GEM), 20);
  EXPECT_EQ(Prefs::GetInt("userconsumable.damaged"), 42);
  EXPECT_EQ(Logged("userconsumable cannot be read"), 1);
}

TEST_F(Saving, AnUnreadableOrEmptyDocumentIsKeptAndOnlyItsRecordStartsAgain) {
  // A record that no case damages, to show that the others survive each restart.
  Records().BOUserMining.MiningExtend(GOLD, 9);
  // Broken syntax, wrong types, numbers that do not fit and unknown resources all count as
  // unreadable. So does an object without a single member the record knows, be it empty or with
  // names in the wrong case such as DictConsumable. The card stored under 100 that says it is 101
  // is refused as well.
  const std::pair<std::string, std::string> cases[] = {
      {"userconsumable", R"({"dictConsumable": {"GEM": 5)"},
      {"userconsumable", "null"},
      {"userconsumable", "[1, 2]"},
      {"userconsumable", "\xff\xfe"},
      {"userconsumable", R"({"dictConsumable": {"GEM": "many"}})"},
      {"userconsumable", R"({"dictConsumable": {"GEM": 2.5}})"},
      {"userconsumable", R"({"dictConsumable": {"GEM": 4294967296}})"},
      {"userconsumable", R"({"dictConsumable": {"GEM": 1e999}})"},
      {"userconsumable", R"({"dictConsumable": {"GEM": 5, "BEANS": 1}})"},
      {"userconsumable", "{}"},
      {"userconsumable", R"({"DictConsumable": {"GEM": 500}})"},
      {"userprofile", R"({"dictPos": {"100": [1, 2]}})"},
      {"userprofile", R"({"HasShowUnlockCard": 1})"},
      {"userprofile", R"({"Name": "renamed", "LoginCount": 30, "dictConsumable": {}})"},
      {"campaignteam", R"({"slots": 8})"},
      {"campaignteam", R"({ })"},
      {"userarea", R"({"ArrayUnlockedArena": [{"rewards": [{"consumable": 99}]}]})"},
      {"militarycollection", R"({"dictCard": {"100": {"staticCardId": 101}}})"},
      {"userblackmarket", R"({"lastTimeRefresh": 5, "items": []})"},
      {"userblackmarket", R"({"lastTimeRefresh": 5})"}};
  std::map<std::string, std::string> kept;
  for (const auto& [key, text] : cases) {
    SCOPED_TRACE(text);
    // Cleared so that the count of log lines below belongs to this case alone.
    log.clear();
    RestartWith({{key, text}});
    // The record that started again must take the place of the bad text, which by then lives on
    // under its new key.
    GameSaver::ForceSave();
    const auto setAside = Records().SetAside();
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(setAside[0]->GetSavedKey(), key);
    kept[setAside[0]->KeptAs()] = text;
    EXPECT_NE(Disk().at(key), text);
    EXPECT_EQ(Logged(key + " cannot be read"), 1);
    EXPECT_EQ(Count(GEM), 20);
    EXPECT_THAT(Deck(), ElementsAre(kSpearman, kArcher));
    EXPECT_EQ(Records().BOUserMining.MiningGoldPerMin(), 9);
  }
  // None took another's place: the first is key.damaged, and each later one is numbered.
  EXPECT_EQ(kept.size(), std::size(cases));
  for (const auto& [keptAs, text] : kept) EXPECT_EQ(Disk()[keptAs], text) << keptAs;
  // The eleven bad userconsumable texts are numbered in turn: the first has no number, the second
  // ends in -2 and the last in -11.
  EXPECT_EQ(kept["userconsumable.damaged"], cases[0].second);
  EXPECT_EQ(kept["userconsumable.damaged-11"], "{\"DictConsumable\": {\"GEM\": 500}}");
}

TEST_F(Saving, TheLogSaysWhyADocumentCannotBeRead) {
  // The columns count from 1. The first text has 28 characters, so its end is reported at column
  // 29, and in the third the brace after the comma is the 30th.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"dictConsumable": {"GEM": 5)",
       "parse error at line 1, column 29: syntax error while parsing object - unexpected end of input; expected '}'"},
      {R"({"dictConsumable": {}} x)",
       "parse error at line 1, column 24: syntax error while parsing value - invalid literal; "
       R"(last read: '"dictConsumable": {}} x'; expected end of input)"},
      {R"({"dictConsumable": {"GEM": 5,}})",
       "parse error at line 1, column 30: syntax error while parsing object key - unexpected '}'; "
       "expected string literal"},
      {R"({"dictConsumable": {"GEM": 1e999}})", "number overflow parsing '1e999'"}};
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    log.clear();
    RestartWith({{"userconsumable", text}});
    EXPECT_EQ(Count(GEM), 20);
    // The reason is looked for in two pieces because the kind and number of the error stand
    // between them.
    EXPECT_EQ(Logged("userconsumable cannot be read ([json.exception."), 1);
    EXPECT_EQ(Logged("] " + reason + "). It is kept"), 1);
  }
}

// Each object of a document finds its own repeated keys, even while another is read inside it.
TEST_F(Saving, ABigMapKeepsItsOrderAndARepeatedKeyItsFirstPlaceWithTheLastValue) {
  constexpr int kObjects = 5000;
  std::string objects, written;
  for (int i = 0; i < kObjects; ++i) {
    // Every object once, in an order that no sorting gives.
    const int object = i * 7919 % kObjects;
    objects += fmt::format(R"("campaign-{}Easy": 1, )", object);
    // Object 3 comes again at the end of the map with the value 0, which it must take over while
    // staying in its first place.
    written += fmt::format(R"("campaign-{}Easy":{},)", object, object == 3 ? 0 : 1);
  }
  // Three things are repeated on purpose: currChapterEasy, where the later 2 wins over 9, object 3
  // within its map, and object 3 once more in another map, where it must count as a different
  // entry.
  RestartWith({{"campaignprogress",
                R"({"currChapterEasy": 9, "_dictActiveObject": {)" + objects +
                    R"("campaign-3Easy": 0}, "_dictPendingWin": {"campaign-3Easy": 1}, "currChapterEasy": 2})"}});
  BOCampaignProgress& progress = Records().BOCampaignProgress;
  EXPECT_EQ(Logged("cannot be read"), 0);
  EXPECT_FALSE(progress.IsCollectedObjectInMap("campaign-3"));
  EXPECT_TRUE(progress.IsCollectedObjectInMap("campaign-4"));
  EXPECT_TRUE(progress.IsPendingWin(1, "campaign-3"));
  EXPECT_EQ(progress.CurrChapterEasy(), 2);

  progress.CollectObjectInMap(1, "campaign-new", false);
  GameSaver::ForceSave();
  // Known members are written in the record's own order, whatever order they were read in, and
  // missing ones with their starting values. The new object goes to the end of its map.
  EXPECT_EQ(Document("campaignprogress"),
            R"({"_dictActiveObject":{)" + written +
                R"("campaign-newEasy":1},"_dictChapterProgress":{},"_dictTakeReward":{},"currChapterEasy":2,)"
                R"("currChapterNormal":1,"currChapterHard":1,"currChapterHell":1,)"
                R"("_dictPendingWin":{"campaign-3Easy":1}})");
}

TEST(SavedMap, KeepsTheOrderOfAdditionAndFindsAKeyWithoutSearchingTheOthers) {
  constexpr int kEntries = 2000;
  OrderedMap<CountedKey, int> map;
  // Added from the highest id down, so a map that sorted its keys would fail the check of the
  // order.
  for (int id = kEntries; id-- > 0;) map[{id}] = id;
  EXPECT_TRUE(map.Erase({7}));
  EXPECT_FALSE(map.Erase({7}));
  // An erased key that is added again goes to the end and does not return to its old place.
  map[{7}] = 70;
  CountedKey::comparisons = 0;
  for (int id = 0; id < kEntries; ++id) ASSERT_EQ(map.Get({id}), id == 7 ? 70 : id);
  // Allows two comparisons for each look-up, 4000 in all. Searching entry by entry would take
  // about 2 million.
  EXPECT_LE(CountedKey::comparisons, 2 * kEntries);

  const auto order = [](const OrderedMap<CountedKey, int>& entries) {
    std::vector<int> ids;
    for (const auto& [key, value] : entries) ids.push_back(key.id);
    return ids;
  };
  std::vector<int> added;
  for (int id = kEntries; id-- > 0;) {
    if (id != 7) added.push_back(id);
  }
  added.push_back(7);
  EXPECT_EQ(order(map), added);

  // A copy changes its own entries, and so does a map that a copy was assigned to.
  OrderedMap<CountedKey, int> copy = map;
  copy[{5}] = 50;
  EXPECT_TRUE(copy.Erase({6}));
  // The original still has both entries as they were.
  EXPECT_EQ(std::pair(map.Get({5}), map.Get({6})), std::pair(5, 6));
  map = copy;
  copy[{5}] = 500;
  // The map took the 50 with the assignment but not the 500 that the copy got afterwards.
  EXPECT_EQ(map.Get({5}), 50);
  EXPECT_EQ(map.Find({6}), nullptr);
  OrderedMap<CountedKey, int> moved = std::move(copy);
  EXPECT_EQ(moved.Get({5}), 500);
  // Changing the value of 5 has not moved it, so the order differs only by the erased 6.
  std::erase(added, 6);
  EXPECT_EQ(order(moved), added);
}

TEST_F(Saving, GapsAndAbsurdNumbersAreMadePlayable) {
  // Unlike the documents that are set aside, these can be read: each has a member its record
  // knows, and a null, an unknown member or a number out of range is put right on the spot.
  // Nothing may be logged as unreadable.
  RestartWith({{"userprofile", R"({"dictPos": null, "name": null, "loginCount": 2147483647, "fromTheFuture": [1],
                                   "lastLoginTime": 9223372036854775807})"},
               {"useraltar", R"({"levelHp": 0, "levelAttack": 2147483647, "selectedHeroId": 77})"},
               {"militarycollection", R"({"dictCard": {"100": {"staticCardId": 100, "star": 900, "level": 0},
                                                       "101": null}})"},
               {"campaignteam", R"({"slots": [null]})"},
               {"userconsumable", R"({"dictConsumable": {"GEM": -7}})"},
               {"campaignprogress", R"({"currChapterEasy": -4})"},
               {"userarea", R"({"ArrayUnlockedArena": [{"arenaId": "pit", "rewards": null}]})"}});
  UserData& user = Records();
  EXPECT_EQ(Logged("cannot be read"), 0);
  user.BOProfile.OnLoginGame();
  // The count is already at the largest int, and one more login must leave it there instead of
  // wrapping.
  EXPECT_EQ(user.BOProfile.LoginCount(), 2147483647);
  EXPECT_EQ(user.BOProfile.GetName(), "unamed");
  EXPECT_EQ(Count(GEM), 0);
  EXPECT_EQ(user.BOHeroAltar.LevelHp(), 1);
  // The level is at the largest int and the bonus one level ahead is asked for, so an overflow
  // would show as a negative number.
  EXPECT_GT(user.BOHeroAltar.HeroBonusAttackNext(50), 0);
  EXPECT_EQ(user.BOHeroAltar.SelectedHeroId(), UnitCardId::Hero_Range_Basic);
  EXPECT_EQ(user.BOCampaignProgress.CurrChapterEasy(), 1);
  EXPECT_THAT(user.BOUserArena.ArrayUnlockedArena().at(0).rewards, IsEmpty());

  EXPECT_TRUE(user.BOCampaignTeam.AutoFillCardDeck());
  const UserCard& card = *user.BOCampaignTeam.GetTeam().at(0);
  // Star 900 is brought down to 5, and level 0 up to 1.
  EXPECT_EQ(std::pair(card.star, card.level), std::pair(5, 1));
}

// A floor is fought only once the chest below it is claimed, so at most one chest ever waits.
TEST_F(Saving, TowerFloorsOutOfStepWithTheirChestsAreReadAsOneChestWaitingAtMost) {
  struct Case {
    const char* beaten;
    int claimed, beatenRead;
  };
  // The floors beaten are held between the chests claimed and one more. With 4 claimed, 1 is read
  // as 4, 5 stays and the largest int becomes 5. With none claimed, 9 becomes 1.
  for (const auto& [beaten, claimed, beatenRead] :
       {Case{"4", 4, 4}, {"5", 4, 5}, {"2147483647", 4, 5}, {"9", 0, 1}, {"-2147483648", 4, 4}, {"1", 4, 4}}) {
    SCOPED_TRACE(beaten);
    RestartWith({{"userprofile",
                  fmt::format(R"({{"LegendTowerLevel": {}, "LegendTowerLevelCollected": {}}})", beaten, claimed)}});
    EXPECT_EQ(Records().BOProfile.LegendTowerLevel(), beatenRead);
    EXPECT_EQ(Records().BOProfile.LegendTowerCollectedLevel(), claimed);
  }
  // A document that lacks one of the two keeps the other as it stands.
  RestartWith({{"userprofile", R"({"LegendTowerLevel": 9, "enemyKillCount": 3})"}});
  EXPECT_EQ(Records().BOProfile.LegendTowerLevel(), 9);
}

TEST_F(Saving, ACardThatTheTableLacksStaysSavedButOutOfPlay) {
  // Together with the two cards of the start these fill all eight slots. The table has no card
  // 777.
  for (const int64_t id : {101, 102, 105, 106, 107, 777}) {
    Records().BOMilitaryCollection.CollectCard(id, 2);
    Records().BOCampaignTeam.AddToTeam(id);
  }
  Restart();
  EXPECT_THAT(Deck(), ElementsAre(100, 103, 101, 102, 105, 106, 107));
  EXPECT_EQ(Records().BOMilitaryCollection.GetUserCards().size(), 7u);
  // The playable cards are all in the deck, so there is nothing to add.
  EXPECT_FALSE(Records().BOCampaignTeam.AutoFillCardDeck());

  // Its slot goes to a newcomer before a playable card's does.
  Records().BOMilitaryCollection.CollectCard(151, 1);
  EXPECT_TRUE(Records().BOCampaignTeam.AutoFillCardDeck());
  EXPECT_THAT(Deck(), ElementsAre(100, 103, 101, 102, 105, 106, 107, 151));
  Restart();
  // After two restarts, and without its slot, the card still has its 2 copies.
  EXPECT_EQ(Records().BOMilitaryCollection.GetUserCard(777)->number, 2);
}

TEST_F(Saving, AListenerMayReadTheRecordsWhileTheFirstGrantsArePosted) {
  struct Counter {
    void Refresh() { shown = Count(GEM); }
    int shown = -1;
  } counter;
  // Must be registered before the first call of Records, because the first grants are posted while
  // the records are being set up. The listener then calls Records again from inside, and it has to
  // find the gems already there.
  EventDispatcher::Instance().RegisterListener(EventID::DATA_CONSUMABLE_CHANGE, {&counter, &Counter::Refresh});
  Records();
  EXPECT_EQ(counter.shown, 20);
}

// Every text that is shown, each on a line.
std::string Shown() {
  std::string shown;
  for (const Ref<Text>& text : FindAll<Text>()) shown += text->GetText() + '\n';
  return shown;
}

TEST_F(DataTest, ThePlayerIsToldInOneAlertOfAllThatWasSetAside) {
  // The file has to be overwritten while the game is down. SetUp then starts the game on text that
  // is not a store at all, and the whole file is set aside.
  TearDown();
  std::ofstream(dataFolder.Path() + "/prefs.db") << "This was a saved game until the disk had a bad day.";
  SetUp();
  Spawn("use: Prefabs/Services/AlertCanvas");
  Spawn("GameSaver: {}");
  Frames(3);
  EXPECT_THAT(Shown(), HasSubstr("kept as prefs.db.damaged"));

  Restart();
  // An empty object is unreadable for each record, so all eleven are set aside in one start.
  for (const std::string& key : kKeys) Prefs::SetString(key, "{}");
  Prefs::SetString("userconsumable", R"({"dictConsumable": )");
  // The name is already taken, so this document must go to damaged-2 and leave the older text
  // alone.
  Prefs::SetString("userconsumable.damaged", "the first damage");
  Spawn("use: Prefabs/Services/AlertCanvas");
  Spawn("GameSaver: {}");
  Frames(3);
  const std::string shown = Shown();
  // The file itself was fine this time, so the alert of the earlier start must not come back.
  EXPECT_THAT(shown, Not(HasSubstr("prefs.db.damaged")));
  EXPECT_THAT(shown, HasSubstr("Hero Altar: useraltar.damaged\nTraining: militarytraning.damaged\n"));
  EXPECT_THAT(shown, HasSubstr("Resources: userconsumable.damaged-2\n"));
  for (const std::string& key : kKeys) EXPECT_THAT(shown, HasSubstr(key + ".damaged")) << key;
  EXPECT_EQ(Logged("is missing"), 0);
}

TEST_F(DataTest, WhileSavingFailsThePlayerIsToldNowAndThenAndWhenItWorksAgain) {
  Spawn("use: Prefabs/Services/AlertCanvas");
  Spawn("GameSaver: {}");
  // Long enough for the first save to succeed. A success with no failure before it is not worth a
  // message.
  RunFor(3.5);
  const char* failing = "Your progress is not being saved:\nanother program is holding the save.";
  const char* working = "Your progress is being saved again.";
  EXPECT_THAT(Shown(), Not(HasSubstr(working)));
  {
    // Holds the lock from within the test, as another program would, until the block ends.
    const StoreLock other(dataFolder.Path());
    ASSERT_TRUE(other.IsHeld());
    Records().BOConsumable.Add(ConsumableType::GOLD, 5);
    // The saver tries every 3 s; the player hears of it at the first try, and then once a minute.
    std::vector<int> toldAt;
    bool wasShown = false;
    for (int second = 0; second < 70; ++second) {
      RunFor(1);
      const bool isShown = Shown().find(failing) != std::string::npos;
      // Notes only the moments when the message appears, so it has to vanish in between to be
      // counted again. In 70 seconds there is room for the first one and the one a minute later,
      // but not for a third.
      if (isShown && !wasShown) toldAt.push_back(second);
      wasShown = isShown;
    }
    ASSERT_EQ(toldAt.size(), 2u);
    EXPECT_LE(toldAt[0], 3);
    EXPECT_NEAR(toldAt[1] - toldAt[0], 60, 3);
  }
  // The lock is gone, and the next try within 3 seconds must succeed and write the gold that was
  // earned while saving failed.
  RunFor(3);
  EXPECT_THAT(Shown(), HasSubstr(working));
  const auto stored = PrefsFile(dataFolder.Path() + "/prefs.db").Read();
  EXPECT_THAT(std::get<std::string>(stored.at("userconsumable")), HasSubstr(R"("GOLD": 5)"));
}

}  // namespace
