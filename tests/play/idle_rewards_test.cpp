#include <limits>
#include <map>
#include <sstream>

#include "engine/core/parse_number.h"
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

// A day's allowances come with a new date, whichever way the clock went to reach it.
TEST_F(IdleRewards, TheDaysAllowancesComeBackWithAClockMovedBackAndForth) {
  StartInLobby();
  const auto spend = [] {
    Manager().CollectQuickReward();
    Records().BOProfile.SetIsAvailableRewardTodayLogin(false);
    Records().BOProfile.SetAdsRewardGemCount(0);
  };
  Manager().CollectReward();
  spend();
  for (const auto step : {std::chrono::days(0), std::chrono::days(-1), std::chrono::days(1), std::chrono::days(1)}) {
    SCOPED_TRACE(step.count());
    SetClock(Time::Utc() + step);
    Restart();
    Frames(2);
    const bool isNewDay = step.count() != 0;
    EXPECT_EQ(Manager().FreeNumberQuickToday(), isNewDay ? 1 : 0);
    EXPECT_EQ(Records().BOProfile.IsAvailableRewardTodayLogin(), isNewDay);
    EXPECT_EQ(Records().BOProfile.AdsRewardGemCount(), isNewDay ? 1 : 0);
    spend();
  }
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

TEST_F(IdleRewards, AClaimTimeAheadOfTheClockLetsTheTimerRunAtOnceAndCountsTheHoursClosed) {
  StartInLobby();
  Manager().CollectReward();
  using Ahead = std::function<int64_t(int64_t now)>;
  const Ahead cases[] = {
      [](int64_t now) { return now + int64_t{365} * 86'400'000; },
      [](int64_t) { return std::numeric_limits<int64_t>::max(); },
      // The clock reaches it while the timer runs.
      [](int64_t now) { return now + 1000; },
  };
  for (const Ahead& ahead : cases) {
    // As if it were the first time that the clock was behind.
    Prefs::Delete("lasttimecollectahead");
    Prefs::SetString("lasttimecollect", std::to_string(ahead(Time::Utc().time_since_epoch().count())));
    SCOPED_TRACE(Prefs::GetString("lasttimecollect"));
    Open();
    RunFor(4);
    EXPECT_TRUE(Shows("00:00:04"));
    ReturnAfter(3 * kHour);
    EXPECT_THAT(Get("AFKViewPanel.tmpTimer.text").get<std::string>(), testing::StartsWith("03:00:0"));
    EXPECT_EQ(GoldFromTap("btnClaim"), GoldFor(3));
    Tap("AFKManagerPopup.btnClose");
  }
}

// What a player does after the first claim, a word at a time: "10m" plays on that long with the popup open,
// "back 5h" sets the clock back, "on 4h" sets it forward, "right" sets it right again, "closed 2h" closes the game for
// that long, "claim" claims, "claiming on 4h" claims with the clock set in the frame of the tap, and "ahead 1d" first
// leaves the claim time that far ahead, as a clock that was ahead at a claim does. A claim ends each.
struct ClockMoves {
  std::string moves;
};

void PrintTo(const ClockMoves& moves, std::ostream* out) { *out << moves.moves; }

class IdleClockMoves : public IdleRewards, public testing::WithParamInterface<ClockMoves> {
 protected:
  static std::chrono::milliseconds Span(std::string_view word) {
    static const std::map<char, std::chrono::milliseconds> units{{'m', std::chrono::minutes(1)},
                                                                 {'h', std::chrono::hours(1)},
                                                                 {'d', std::chrono::days(1)},
                                                                 {'y', std::chrono::years(1)}};
    return ParseNumber<int>(word.substr(0, word.size() - 1)).value() * units.at(word.back());
  }
};

// Set against the same time played with the clock left alone, and claimed once at the end.
TEST_P(IdleClockMoves, PayNoSpanTwiceAndNothingForTheSpanThatTheClockSkipped) {
  StartInLobby();
  Open();
  Tap("AFKViewPanel.btnClaim");
  const UtcTime claimed{std::chrono::milliseconds(Manager().LastTimeCollect())};
  std::chrono::milliseconds behind{0};
  const auto trueTime = [&] { return Time::Utc() + behind; };
  int paid = 0, claims = 0;
  const auto setClock = [&](std::string_view way, std::string_view span) {
    const std::chrono::milliseconds set = way == "back" ? -Span(span) : Span(span);
    SetClock(Time::Utc() + set);
    behind -= set;
  };
  const auto claim = [&](const Action& inTheTapsFrame) {
    ++claims;
    ASSERT_TRUE(Offers("btnClaim")) << "the timer reads " << Get("AFKViewPanel.tmpTimer.text");
    Down("AFKViewPanel.btnClaim");
    inTheTapsFrame();
    paid += GoldFrom([&] { Up(); });
  };

  std::istringstream words(GetParam().moves);
  for (std::string word, way, span; words >> word;) {
    if (word == "claim") {
      claim([] {});
    } else if (word == "claiming") {
      words >> way >> span;
      claim([&] { setClock(way, span); });
    } else if (word == "right") {
      SetClock(trueTime());
      behind = {};
    } else if (word == "back" || word == "on") {
      words >> span;
      setClock(word, span);
    } else if (word == "closed") {
      words >> span;
      ReturnAfter(std::chrono::duration<double>(Span(span)).count());
    } else if (word == "ahead") {
      words >> span;
      Prefs::SetString("lasttimecollect", std::to_string((Time::Utc() + Span(span)).time_since_epoch().count()));
    } else {
      RunFor(std::chrono::duration<double>(Span(word)).count());
    }
    RunFor(0.6);
  }
  claim([] {});

  const int alone = GoldFor(std::chrono::duration<float, std::ratio<3600>>(trueTime() - claimed).count());
  EXPECT_LE(paid, alone);
  // Each claim pays whole minutes.
  EXPECT_GE(paid, alone - claims * (GoldFor(1.f / 60) + 1));
}

const ClockMoves kClockMoves[] = {
    {"10m back 5h 1m right 2m"},
    {"10m back 36h 20m claim right 2m"},
    {"10m back 1y 15m claim 1m right 10m"},
    {"10m back 5h 12m claim back 1d 3m right 1m"},
    // Still at or after the claim time.
    {"15m back 3m 1m right 1m"},
    {"10m back 5h closed 2h 10m claim closed 1h right 1m"},
    // Right again is still behind the claim time.
    {"ahead 1d 10m back 1h 1m right 10m"},
    {"ahead 1d 20m claim back 1h 30m right 10m"},
    // Set on, but not right yet.
    {"10m back 5h 1m on 4h 15m claim right 10m"},
    // Back again while behind: the timer runs on.
    {"10m back 1h 5m back 1d 6m claim right 2m"},
    // Back past the claim time, and on past it again with the clock still behind the true time.
    {"15m back 20m 10m right 10m"},
    {"15m back 20m 10m claim 5m right 10m"},
    {"15m back 20m 10m closed 1h right 10m"},
    // The claim comes in the frame in which the clock is set.
    {"10m back 5h 15m claiming on 4h right 10m"},
    {"10m back 5h 15m claiming back 1d 5m right 10m"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IdleClockMoves, testing::ValuesIn(kClockMoves));

}  // namespace
