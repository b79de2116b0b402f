/*
 * Checks that the lobby header pays for levels gained and shows them, whatever interrupts its bar.
 * SetUp notes the starting level and amounts, GainLevels adds experience, and ExpectPaidFor
 * compares the wallet with those starting amounts. The tests then break in on the filling bar with
 * scene loads, restarts, a kill, a replaced panel and extreme time scales.
 */
#include "data/save/game_saver.h"
#include "lobby/header/user_panel.h"
#include "support/lobby_test.h"

namespace {

class Header : public LobbyTest {
 protected:
  void SetUp() override {
    StartInLobby();
    RunFor(0.5);
    level = Records().BOProfile.GetCurrentLevel();
    reward = GameConfig::Instance().LevelupReward.value();
    torches = GameConfig::Instance().TorchLightReward.value();
    // Empties the torches, so that later counts of them need no starting amount.
    Records().BOConsumable.Add(torches.consumable, -Count(torches.consumable));
    rewardBefore = Count(reward.consumable);
  }

  // Ends halfway through the level that it reaches.
  static void GainLevels(int levels) {
    int gathered = 0;
    const int from = Records().BOProfile.GetCurrentLevel(gathered);
    // If levels 1, 2 and 3 need 100, 200 and 300 and 40 is gathered at level 1, two levels take
    // 150 - 40 + 100 + 200 = 410: 60 and 200 fill two bars and 150 is half of the third.
    int exp = BOProfile::GetLevelExp(from + levels) / 2 - gathered;
    for (int passed = from; passed < from + levels; ++passed) exp += BOProfile::GetLevelExp(passed);
    Records().BOProfile.CollectUserExp(exp);
  }

  // `levels` counts from SetUp, not from the previous call.
  void ExpectPaidFor(int levels) {
    EXPECT_EQ(Count(reward.consumable), rewardBefore + levels * reward.quantity);
    EXPECT_EQ(Count(torches.consumable), levels * torches.quantity);
  }

  bool ShowsPopup() { return IsShown("LevelupRewardPopup.goMain"); }

  int level = 0;
  int rewardBefore = 0;
  ConsumableBoxData reward, torches;
};

TEST_F(Header, EachFullBarPaysAndTheLastOpensThePopup) {
  Records().BOProfile.CollectUserExp(1);
  RunFor(1);
  EXPECT_FALSE(ShowsPopup());
  ExpectPaidFor(0);

  GainLevels(2);
  EXPECT_EQ(Get("UserPanel.tmpLevel")["text"], std::to_string(level + 2));
  ASSERT_TRUE(WaitUntil([&] { return ShowsPopup(); }, 1));
  ExpectPaidFor(2);
  EXPECT_EQ(Get("LevelupRewardPopup.tmpLastLv")["text"], std::to_string(level + 1));
  EXPECT_FALSE(IsShown("LevelupRewardPopup.tmpNextLv"));
  EXPECT_EQ(Get("LevelupRewardPopup.tmpQuantity")["text"], fmt::format("x{}", 2 * reward.quantity));
  EXPECT_EQ(Get("LevelupRewardPopup.tmpRewardQuantity2")["text"], fmt::format("x{}", torches.quantity));

  RunFor(1.8);
  EXPECT_TRUE(IsShown("LevelupRewardPopup.tmpNextLv"));
  EXPECT_NEAR(Get("UserPanel.imgExp")["fill"].get<double>(), 0.5, 0.02);
  // A tap this early must not close the popup; the same tap 0.3 seconds later does.
  Tap("LevelupRewardPopup.btnClose");
  EXPECT_TRUE(ShowsPopup());
  RunFor(0.3);
  Tap("LevelupRewardPopup.btnClose");
  EXPECT_FALSE(ShowsPopup());
}

TEST_F(Header, NoLevelGoesUnpaidOrIsPaidTwice) {
  GainLevels(1);
  Frames();
  GainLevels(1);
  // Leaves the scene while the bar may still be filling for both gains.
  Load("HomeScene");
  RunFor(1);
  ExpectPaidFor(2);

  GainLevels(1);
  Restart();
  RunFor(1);
  ExpectPaidFor(3);
}

TEST_F(Header, ExperienceThatComesBeforeItsStartPaysOnlyForTheNewLevel) {
  GainLevels(2);
  RunFor(1);
  Object& old = FindFirst<UserPanel>()->Owner();
  old.SetActive(false);
  // The copy is switched on but has run no frame yet when the experience arrives. It must pay one
  // level, not the two already paid as well.
  Instantiate(old, old.Parent()).SetActive(true);
  GainLevels(1);
  RunFor(1);
  ExpectPaidFor(3);
}

TEST_F(Header, TheBarCopesWithAnyFrameTime) {
  GainLevels(1);
  // With the game time stopped the bar cannot fill, so the popup must wait.
  Time::SetScale(0);
  Frames(5);
  EXPECT_FALSE(ShowsPopup());

  // Now a single frame spans more than the whole animation, and the bar must still stop at half.
  Time::SetScale(100);
  Frames(2);
  EXPECT_TRUE(ShowsPopup());
  ExpectPaidFor(1);
  EXPECT_NEAR(Get("UserPanel.imgExp")["fill"].get<double>(), 0.5, 0.02);
}

TEST_F(Header, ALevelIsPaidWithItsExperienceSoThatAKillWhileTheBarFillsKeepsIt) {
  GainLevels(2);
  // No frame runs between the gain and the save, so the payment must already be in the records.
  GameSaver::ForceSave();
  Kill();
  StartAt("HomeScene");
  RunFor(1);
  ExpectPaidFor(2);
  EXPECT_FALSE(ShowsPopup());
}

TEST_F(Header, CountersFollowTheWalletAndShowALimit) {
  Records().BOConsumable.Add(ConsumableType::GOLD, 12'480 - Count(ConsumableType::GOLD));
  // SetUp emptied the torches, so 96 is the whole count.
  Records().BOConsumable.Add(ConsumableType::TORCH_LIGHT, 96);
  EXPECT_TRUE(Shows("12,480"));
  EXPECT_TRUE(Shows(fmt::format("96/{}", GameConfig::Instance().MaxTorchLight)));
}

}  // namespace
