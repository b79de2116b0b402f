#include <limits>
#include <map>
#include <optional>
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

  std::string Timer() const { return Get("AFKViewPanel.tmpTimer.text"); }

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

// As a save from before the count had, or a damaged one: the claim time ahead of the count or of any clock.
TEST_F(IdleRewards, AClaimTimeAheadOfTheClockLetsTheTimerRunAtOnceAndCountsTheHoursClosed) {
  StartInLobby();
  Manager().CollectReward();
  struct Case {
    std::function<int64_t(int64_t now)> claimTime;
    std::optional<std::string> counted;
  };
  const auto yearAhead = [](int64_t now) { return now + int64_t{365} * 86'400'000; };
  const Case cases[] = {
      {yearAhead, std::nullopt},
      {[](int64_t) { return std::numeric_limits<int64_t>::max(); }, std::nullopt},
      {[](int64_t now) { return now + 1000; }, std::nullopt},
      // A count that cannot be true is taken as the clock.
      {yearAhead, "x"},
      {yearAhead, "-5"},
      {yearAhead, "99999999999999999"},
  };
  for (const auto& [claimTime, counted] : cases) {
    Prefs::SetString("lasttimecollect", std::to_string(claimTime(Time::Utc().time_since_epoch().count())));
    counted ? Prefs::SetString("lasttimecounted", *counted) : Prefs::Delete("lasttimecounted");
    SCOPED_TRACE(Prefs::GetString("lasttimecollect") + " " + counted.value_or("none"));
    ReturnAfter(0);
    RunFor(4);
    EXPECT_TRUE(Shows("00:00:04"));
    ReturnAfter(3 * kHour);
    EXPECT_THAT(Timer(), testing::StartsWith("03:00:0"));
    EXPECT_EQ(GoldFromTap("btnClaim"), GoldFor(3));
  }
}

// The last version noted the clock's reading when it was first seen behind the claim time, and its timer ran from
// there while the clock stayed behind; it ignored the note once the clock was past the claim time. The timer goes on
// where it stood, and setting the clock right pays what really passed since the claim, once.
TEST_F(IdleRewards, ASaveThatCountedFromWhenTheClockFellBehindKeepsItsTime) {
  StartInLobby();
  Manager().CollectReward();
  constexpr int64_t kMinute = 60'000;
  struct Case {
    // From the clock at the start.
    int64_t claimTime, noted;
    std::string shown;
    // How far behind the true time the clock is, and what the timer shows once it is set right.
    int64_t behind;
    std::string shownWhenRight;
  };
  const Case cases[] = {
      {1440 * kMinute, -60 * kMinute, "01:00:0", 0, "01:00:0"},
      // Claimed half an hour ago, the clock set back two hours ten minutes later: the note is twenty minutes old.
      {90 * kMinute, -20 * kMinute, "00:20:0", 120 * kMinute, "00:30:0"},
      // The same save found with the clock right.
      {-30 * kMinute, -140 * kMinute, "00:30:0", 0, "00:30:0"},
      // A note a day before the claim time, found two hours past it.
      {-120 * kMinute, -1560 * kMinute, "02:00:0", 0, "02:00:0"},
      // Set back further than the note while closed: the timer stood still.
      {90 * kMinute, 20 * kMinute, "00:00:0", 0, "00:00:0"},
  };
  for (const auto& [claimTime, noted, shown, behind, shownWhenRight] : cases) {
    SCOPED_TRACE(shown + " " + std::to_string(claimTime));
    const int64_t now = Time::Utc().time_since_epoch().count();
    Prefs::SetString("lasttimecollect", std::to_string(now + claimTime));
    Prefs::SetString("lasttimecollectahead", std::to_string(now + noted));
    Prefs::Delete("lasttimecounted");
    ReturnAfter(0);
    EXPECT_THAT(Timer(), testing::StartsWith(shown));
    SetClock(Time::Utc() + std::chrono::milliseconds(behind));
    RunFor(0.6);
    EXPECT_THAT(Timer(), testing::StartsWith(shownWhenRight));
    Restart();
    EXPECT_FALSE(Prefs::Has("lasttimecollectahead"));
  }
}

// The old timer never showed more than the cap, so a damaged note carries no more: the claim time stays within reach
// and the hours closed after the claim count.
TEST_F(IdleRewards, ADamagedOldNoteCarriesAtMostTheCap) {
  StartInLobby();
  Manager().CollectReward();
  const int64_t now = Time::Utc().time_since_epoch().count();
  Prefs::SetString("lasttimecollect", std::to_string(now + 60 * 60'000));
  Prefs::SetString("lasttimecollectahead", "0");
  // As a save of the version before the count.
  Prefs::Delete("lasttimecounted");
  ReturnAfter(0);
  EXPECT_THAT(Timer(), testing::StartsWith("08:00:0"));
  EXPECT_EQ(GoldFromTap("btnClaim"), GoldFor(8));
  ReturnAfter(10 * kHour);
  EXPECT_THAT(Timer(), testing::StartsWith("01:00:0"));
}

// A clock set ahead pays the span that it skipped, as time passing would, and only once: while it is set right, the
// hours closed count again only once the clock has caught up with what was paid.
TEST_F(IdleRewards, AClockSetAheadPaysItsSpanOnceAndTheHoursClosedMakeItUp) {
  StartInLobby();
  Open();
  Tap("AFKViewPanel.btnClaim");
  std::chrono::hours ahead{0};
  const auto setAhead = [&](std::chrono::hours to) {
    SetClock(Time::Utc() - std::exchange(ahead, to) + to);
    RunFor(0.6);
  };
  setAhead(std::chrono::hours(3));
  EXPECT_EQ(GoldFromTap("btnClaim"), GoldFor(3));
  setAhead(std::chrono::hours(0));
  setAhead(std::chrono::hours(3));
  EXPECT_FALSE(Offers("btnClaim"));
  setAhead(std::chrono::hours(4));
  EXPECT_EQ(GoldFromTap("btnClaim"), GoldFor(1));

  setAhead(std::chrono::hours(0));
  ReturnAfter(2 * kHour);
  EXPECT_THAT(Timer(), testing::StartsWith("00:00:0"));
  ReturnAfter(3 * kHour);
  EXPECT_THAT(Timer(), testing::StartsWith("01:00:0"));
}

// What a player does after the first claim, a word at a time, with the game open or closed: "10m" lets that much
// time pass ("s", "m", "h", "d" or "y"); "back 5h" sets the machine's clock back, "on 4h" forward, "right" right again;
// "close" closes the game, "kill" ends it as a kill does, "open" starts it again; "sleep 1h" sends the machine to
// sleep with the game open; "hidden 20m" keeps the window out of sight that long, and "slowed 20m" runs the game at a
// tenth of its pace, as a tutorial does, both with the game time held back while the real time passes; "claim" claims
// if the popup offers it, "claiming on 4h" with the clock set in the frame of the tap; "ahead 1d" sets the clock that
// far ahead and claims there, which pays the span skipped, and the reckoning begins anew. Eleven minutes open and a
// claim end each.
struct ClockMoves {
  std::string moves;
};

void PrintTo(const ClockMoves& moves, std::ostream* out) { *out << moves.moves; }

class IdleClockMoves : public IdleRewards, public testing::WithParamInterface<ClockMoves> {
 protected:
  static std::chrono::milliseconds Span(std::string_view word) {
    static const std::map<char, std::chrono::milliseconds> units{{'s', std::chrono::seconds(1)},
                                                                 {'m', std::chrono::minutes(1)},
                                                                 {'h', std::chrono::hours(1)},
                                                                 {'d', std::chrono::days(1)},
                                                                 {'y', std::chrono::years(1)}};
    return ParseNumber<int>(word.substr(0, word.size() - 1)).value() * units.at(word.back());
  }
  static double Seconds(std::chrono::milliseconds span) { return std::chrono::duration<double>(span).count(); }
  static float Hours(std::chrono::milliseconds span) {
    return std::chrono::duration<float, std::ratio<3600>>(span).count();
  }
};

// Held against the same real seconds with the clock left alone: no more than they pay, open and closed, and no less
// than the seconds open pay.
TEST_P(IdleClockMoves, PayTheTimeThatPassedOnceWhateverTheClockDoes) {
  StartInLobby();
  Open();
  Tap("AFKViewPanel.btnClaim");
  bool isOpen = true;
  // The machine's clock, and how far it is behind the true time.
  const auto clock = [&] { return isOpen ? Time::Utc() : options.now; };
  std::chrono::milliseconds behind{0};
  const auto trueTime = [&] { return clock() + behind; };
  const auto setClock = [&](UtcTime to) {
    behind += clock() - to;
    isOpen ? SetClock(to) : void(options.now = to);
  };
  const auto pass = [&](std::chrono::milliseconds span) { isOpen ? RunFor(Seconds(span)) : void(options.now += span); };

  UtcTime from = trueTime();
  std::chrono::milliseconds closed{0};
  int paid = 0, claims = 0, kills = 0;
  const auto claim = [&](const Action& inTheTapsFrame) {
    RunFor(0.6);
    if (!Offers("btnClaim")) return;
    ++claims;
    Down("AFKViewPanel.btnClaim");
    inTheTapsFrame();
    paid += GoldFrom([&] { Up(); });
  };
  const auto open = [&] {
    ReturnAfter(0);
    isOpen = true;
  };

  std::istringstream words(GetParam().moves);
  for (std::string word, way, span; words >> word;) {
    if (word == "claim") {
      claim([] {});
    } else if (word == "claiming") {
      words >> way >> span;
      claim([&] { setClock(clock() + (way == "back" ? -Span(span) : Span(span))); });
    } else if (word == "right") {
      setClock(trueTime());
    } else if (word == "back" || word == "on") {
      words >> span;
      setClock(clock() + (word == "back" ? -Span(span) : Span(span)));
    } else if (word == "ahead") {
      words >> span;
      setClock(clock() + Span(span));
      claim([] {});
      ASSERT_EQ(claims, 1) << "a clock set ahead is offered the span";
      paid = claims = 0;
      from = trueTime();
    } else if (word == "close" || word == "kill") {
      if (word == "kill") {
        ++kills;
        Kill();
      } else {
        Quit();
      }
      isOpen = false;
    } else if (word == "open") {
      open();
    } else if (word == "sleep") {
      words >> span;
      Time::AddSleep(Seconds(Span(span)));
      SetClock(Time::Utc() + Span(span));
    } else if (word == "hidden" || word == "slowed") {
      words >> span;
      word == "hidden" ? SetWindowShown(false) : Time::SetScale(0.1f);
      pass(Span(span));
      word == "hidden" ? SetWindowShown(true) : Time::SetScale(1);
    } else {
      if (!isOpen) closed += Span(word);
      pass(Span(word));
    }
    if (isOpen) Frames();
  }
  if (!isOpen) open();
  pass(std::chrono::minutes(11));
  claim([] {});

  const std::chrono::milliseconds passed = std::chrono::round<std::chrono::milliseconds>(trueTime() - from);
  EXPECT_LE(paid, GoldFor(Hours(passed)));
  // Each claim pays whole minutes, and a kill loses the few seconds since the last save.
  EXPECT_GE(paid, GoldFor(Hours(passed - closed)) - (claims + kills) * (GoldFor(1.f / 60) + 1));
}

const ClockMoves kClockMoves[] = {
    {"10m back 5h 1m right"},
    {"10m back 36h 20m claim right 2m"},
    {"10m back 1y 15m claim 1m right 10m"},
    {"10m back 5h 12m claim back 1d 3m right 1m"},
    // Still at or after the claim time.
    {"15m back 3m 1m right 1m"},
    {"10m back 5h close 2h open 10m claim close 1h open right 1m"},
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
    {"15m back 20m 10m close 1h open right 10m"},
    // The claim comes in the frame in which the clock is set.
    {"10m back 5h 15m claiming on 4h right 10m"},
    {"10m back 5h 15m claiming back 1d 5m right 10m"},
    // Killed at once after the clock is set right, again and again, with the claim time ahead.
    {"ahead 1d right back 8h 5s right kill open claim back 8h 5s right kill open claim back 8h 5s right kill open "
     "claim"},
    // Set back while open, found right at the next start.
    {"10m back 7h 1m close 1m right open"},
    {"ahead 1d right 10m back 7h 1m close 1m right open"},
    // A year ahead, set right in two steps with a restart between: the timer runs all the while.
    {"ahead 1y back 200d close 1m open right 40m"},
    {"ahead 365d back 200d close 1m back 165d open 40m"},
    // Set back further while closed, the claim time still ahead.
    {"ahead 1d right close 1m back 5h open 12m"},
    // Set right after a claim ahead: the hours closed count again once the clock has passed what was counted.
    {"ahead 2h right 1m close 3h open"},
    {"ahead 1d kill open right 5m close 2h open 1m kill open"},
    // Kills and restarts between moves.
    {"10m back 5h 2m kill open 3m right 1m kill open 2m"},
    {"10m back 5h kill 1h open on 5h 2m close back 1h 30m open right"},
    {"10m back 1h kill on 1h open 12m"},
    // By seconds, and by a year.
    {"10m back 2s 1m on 2s 1m back 1y 3m on 1y 1m"},
    // The machine sleeps with the game open, the clock behind: the hours asleep count, once.
    {"10m back 5h sleep 1h 2m right"},
    // With the clock behind what was counted, the hours that the machine sleeps with the game open count, and so do
    // those in which the game time is held: the window out of sight, or a tutorial slowing the game.
    {"ahead 1d right 10m sleep 1h 2m"},
    {"ahead 1d right hidden 20m 1m"},
    {"ahead 1d right slowed 20m 1m"},
    // Killed after an hour out of sight: the timed save kept on meanwhile.
    {"ahead 1d right hidden 1h kill open"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IdleClockMoves, testing::ValuesIn(kClockMoves));

}  // namespace
