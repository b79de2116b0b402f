#include <limits>

#include "lobby/idle/game_afk_manager.h"
#include "support/lobby_test.h"

namespace {

constexpr double kHour = 3600;

class IdleRewards : public LobbyTest {
 protected:
  void Open() {
    Tap("HomeScene.btnAFK");
    RunFor(0.6);
  }

  void ReturnAfter(double seconds) {
    Restart(seconds);
    Frames(2);
    Open();
  }

  // The gold that `act` brings in.
  static int GoldFrom(const Action& act) {
    const int before = Count(ConsumableType::GOLD);
    act();
    return Count(ConsumableType::GOLD) - before;
  }
  int GoldFromTap(const std::string& button) {
    return GoldFrom([&] { Tap("AFKViewPanel." + button); });
  }

  int GoldFor(float hours) const {
    const float bonus = 1 + Get("GameAFKManager.percentBonusPerLevel").get<float>() * static_cast<float>(save.chapter);
    return FloorToInt(hours * static_cast<float>(Manager().rewardPerHour[0].consumableBox.quantity) * bonus);
  }

  bool Offers(const std::string& button) const {
    const Json description = Get("AFKViewPanel." + button);
    return description["shown"] && description["interactable"];
  }

  static AFKManagerBase<GameAFKRewardData>& Manager() { return GameAFKManager::Instance(); }
};

TEST_F(IdleRewards, PayTwoHoursFirstAndThenWholeMinutesUpToTheCap) {
  StartInLobby();
  Open();
  EXPECT_TRUE(Shows("02:00:00"));
  EXPECT_FALSE(Offers("btnQuickClaim") || Offers("btnQuickClaimRV"));
  const auto paying = std::ranges::count_if(Manager().rewardPerHour,
                                            [&](const auto& row) { return row.RequireUnlock <= save.chapter; });
  EXPECT_EQ(std::ssize(All("AFKElement")), paying);
  EXPECT_LT(paying, std::ssize(Manager().rewardPerHour));
  EXPECT_EQ(GoldFromTap("btnClaim"), GoldFor(2));
  EXPECT_FALSE(Offers("btnClaim"));
  const int gold = Count(ConsumableType::GOLD);

  ReturnAfter(5 * 60);
  EXPECT_EQ(Count(ConsumableType::GOLD), gold);
  EXPECT_FALSE(Offers("btnClaim"));
  ReturnAfter(25 * 60 + 40);
  EXPECT_EQ(GoldFromTap("btnClaim"), GoldFor(0.5f));
  ReturnAfter(9 * kHour);
  EXPECT_TRUE(Shows("08:00:00"));
  EXPECT_EQ(GoldFromTap("btnClaim"), GoldFor(8));

  Tap("AFKManagerPopup.btnClose");
  EXPECT_FALSE(Get("AFKManagerPopup.goMain.shown"));
}

TEST_F(IdleRewards, OneQuickClaimIsFreeEachDayAndTwoInAllComeWithAVideo) {
  StartInLobby();
  Open();
  Tap("AFKViewPanel.btnClaim");
  const int64_t clockStart = Manager().LastTimeCollect();
  EXPECT_EQ(GoldFromTap("btnQuickClaim"), GoldFor(2));
  EXPECT_FALSE(Offers("btnQuickClaim")) << "a second tap would spend a video claim";

  for (int video = 0; video < 2; ++video) {
    RunFor(3);
    EXPECT_EQ(GoldFromTap("btnQuickClaimRV"), 0);
    EXPECT_EQ(GoldFrom([&] { WatchVideo(); }), GoldFor(2));
  }
  EXPECT_EQ(GoldFrom([] { Manager().CollectQuickReward(); }), 0);
  EXPECT_EQ(Manager().LastTimeCollect(), clockStart);

  ReturnAfter(kHour);
  EXPECT_FALSE(Offers("btnQuickClaim") || Offers("btnQuickClaimRV"));
  ReturnAfter(24 * kHour);
  EXPECT_TRUE(Offers("btnQuickClaim"));
  EXPECT_FALSE(Offers("btnQuickClaimRV"));
}

TEST_F(IdleRewards, AVideoThatTookTheFreeClaimWithdrawsItsButtonAtOnce) {
  StartInLobby();
  Open();
  Tap("AFKViewPanel.btnClaim");
  RunFor(1.1);
  Tap("AFKViewPanel.btnQuickClaimRV");
  EXPECT_EQ(GoldFrom([&] { WatchVideo(); }), GoldFor(2));
  EXPECT_FALSE(Offers("btnQuickClaim"));
}

TEST_F(IdleRewards, PayNothingWhileLocked) {
  save.chapter = 2;
  StartInLobby();
  EXPECT_EQ(GoldFrom([] { Manager().CollectReward(); }), 0);
  EXPECT_TRUE(Manager().IsFirstCollect());
}

TEST_F(IdleRewards, StrangeStoredValuesPayBetweenNothingAndTheCap) {
  StartInLobby();
  Manager().CollectReward();
  const std::string tomorrow = std::to_string(Manager().LastTimeCollect() + 86'400'000);
  const auto stored = [](const std::string& text) { return [=] { Prefs::SetString("lasttimecollect", text); }; };
  const std::pair<Action, float> cases[] = {
      {stored(tomorrow), 0},
      {stored("9223372036854775807"), 0},
      {stored("-9223372036854775808"), 8},
      {stored("99999999999999999999999"), 8},
      {stored(tomorrow + "x"), 8},
      {[] { Prefs::SetFloat("lasttimecollect", 1e30f); }, 8},
      {[] { Prefs::Delete("lasttimecollect"); }, 8},
  };
  for (const auto& [arrange, hours] : cases) {
    arrange();
    SCOPED_TRACE(Prefs::GetString("lasttimecollect"));
    EXPECT_EQ(Manager().GetTimeAFK(), hours * kHour);
    EXPECT_EQ(GoldFrom([] { Manager().CollectReward(); }), GoldFor(hours));
    EXPECT_EQ(Manager().GetTimeAFK(), 0);
  }

  Prefs::SetInt("freequickafknumber", -1);
  Prefs::SetInt("afknumbertoday", std::numeric_limits<int>::min());
  EXPECT_EQ(GoldFrom([] { Manager().CollectQuickReward(); }), 0);
}

TEST_F(IdleRewards, AClaimTimeAheadOfTheClockCountsFromNow) {
  StartInLobby();
  Manager().CollectReward();
  using Ahead = std::function<int64_t(int64_t now)>;
  const Ahead cases[] = {
      [](int64_t now) { return now + int64_t{365} * 86'400'000; },
      [](int64_t) { return std::numeric_limits<int64_t>::max(); },
      [](int64_t now) { return now + 1000; },
  };
  for (const Ahead& ahead : cases) {
    Prefs::SetString("lasttimecollect", std::to_string(ahead(Time::Utc().time_since_epoch().count())));
    SCOPED_TRACE(Prefs::GetString("lasttimecollect"));
    Open();
    RunFor(4);
    EXPECT_TRUE(Shows("00:00:04"));
    SetClock(Time::Utc() + std::chrono::minutes(10));
    RunFor(0.6);
    EXPECT_EQ(GoldFromTap("btnClaim"), GoldFor(10.f / 60));
    Tap("AFKManagerPopup.btnClose");
  }
}

}  // namespace
