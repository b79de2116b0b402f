#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/time.h"
#include "framework/core/singleton.h"
#include "lobby/idle/afk_store.h"

struct AFKRewardData {
  // The reward level from which the row pays.
  int RequireUnlock = 0;

  FIELDS(AFKRewardData, RequireUnlock)
};

template <class T>
class IAFKManager {
 public:
  virtual ~IAFKManager() = default;

  virtual bool IsFirstLoginToday() const = 0;
  // Unix milliseconds.
  virtual int64_t LastTimeCollect() const = 0;
  // True until the first ordinary claim.
  virtual bool IsFirstCollect() const = 0;
  virtual int FreeNumberQuickToday() const = 0;
  // The seconds that a claim would pay now.
  virtual int GetTimeAFK() const = 0;
  // Copies of the paying rows, with what that time would pay as their quantities.
  virtual std::vector<T> GetRewardByTime(int timeSeconds) const = 0;
  virtual void CollectReward() = 0;
  // Pays a fixed time and leaves the clock alone. It takes a free claim if there is one, else a video claim.
  virtual void CollectQuickReward() = 0;
  virtual bool IsEnableAfk() const = 0;
  virtual bool IsUserAFKMax() const = 0;
};

// Pays for the time since the last claim, up to a cap. All that it remembers is in the preferences, but for the
// clock at the last frame.
template <std::derived_from<AFKRewardData> TData>
class AFKManagerBase : public Singleton<AFKManagerBase<TData>>, public IAFKManager<TData> {
 public:
  int MaxAFKTimeMinutes = 480;
  // What a quick claim pays, and the first claim too.
  int QuickAFKTimeMinutes = 120;
  int countFreeQuickAFKPerDay = 1;
  // Video claims. Despite the name, they never come back.
  int countQuickAFKPerDay = 2;
  std::vector<TData> rewardPerHour;

  bool IsFirstLoginToday() const final { return AFKStore::IsFirstLoginToday(); }
  // As stored: reading it changes nothing.
  int64_t LastTimeCollect() const final { return AFKStore::LastTimeCollect(); }
  bool IsFirstCollect() const final { return AFKStore::IsFirstCollect(); }
  int FreeNumberQuickToday() const final { return AFKStore::FreeNumberQuickToday(countFreeQuickAFKPerDay); }
  int NumberQuickToday() const { return AFKStore::NumberQuickToday(countQuickAFKPerDay); }

  int GetQuickTimeAFK() const { return QuickAFKTimeMinutes * 60; }
  int GetTimeAFK() const final {
    if (IsFirstCollect()) return GetQuickTimeAFK();
    if (IsUserAFKMax()) return MaxAFKTimeMinutes * 60;
    return static_cast<int>((Now() - CountsFrom(Now())) / 1000);
  }
  bool IsUserAFKMax() const final { return CountsFrom(Now()) < Now() - int64_t{MaxAFKTimeMinutes} * 60'000; }

  virtual int GetRewardLevel() const { return 1; }
  bool IsEnableAfk() const override { return true; }
  std::vector<TData> GetRewardByTime(int) const override { return {}; }

  virtual std::vector<TData> GetListCanCollect() const {
    std::vector<TData> rows = rewardPerHour;
    std::erase_if(rows, [level = GetRewardLevel()](const TData& row) { return row.RequireUnlock > level; });
    return rows;
  }

  // The first start of a UTC day brings the free claims back.
  virtual void Init() {
    if (!IsFirstLoginToday()) return;
    AFKStore::SetIsFirstLoginToday(false);
    AFKStore::SetFreeNumberQuickToday(countFreeQuickAFKPerDay);
  }

  void CollectReward() override {
    if (!IsEnableAfk()) return;
    // A tap comes before the frame's update: a clock set in this frame must not pay the span that it skipped.
    NoteClock();
    const int seconds = GetTimeAFK();
    const int64_t now = Now(), last = AFKStore::LastTimeCollect();
    const std::optional<int64_t> since = AheadSince(last);
    if (IsFirstCollect() || !since) {
      AFKStore::SetLastTimeCollect(now);
      AFKStore::ForgetAheadSince();
    } else {
      // Counting from the noted moment, the claim time moves on by the span just counted, so that a clock set right
      // does not pay it again, and the count begins again here (or at the noted moment, if the clock went below it).
      AFKStore::SetLastTimeCollect(MovedOn(last, CountsFrom(now), now));
      AFKStore::SetAheadSince(std::max(now, *since));
    }
    AFKStore::SetIsFirstCollect(false);
    AddReward(seconds / 60);
  }

  void CollectQuickReward() override {
    if (FreeNumberQuickToday() > 0) {
      AFKStore::SetFreeNumberQuickToday(FreeNumberQuickToday() - 1);
    } else if (NumberQuickToday() > 0) {
      AFKStore::SetNumberQuickToday(NumberQuickToday() - 1);
    } else {
      return;
    }
    AddReward(GetQuickTimeAFK() / 60);
  }

  virtual void AddReward(int /*timeMinute*/) {}

 private:
  void OnStart() override {
    Init();
    NoteClock();
  }
  void OnUpdate() override { NoteClock(); }
  static int64_t Now() { return Time::Utc().time_since_epoch().count(); }

  // Where idle time counts from. A clock behind the claim time (set back, or ahead when the claim was made) counts
  // from the moment that it was first seen behind, so that the timer runs at once, and the hours that the game is
  // closed count; before that moment is noted, from now. While the moment is kept, it counts from there even once the
  // clock has run past the claim time.
  static int64_t CountsFrom(int64_t now) {
    const int64_t last = AFKStore::LastTimeCollect();
    return std::min(AheadSince(last).value_or(last), now);
  }

  // Only a moment before the claim time can be one at which the clock was behind it.
  static std::optional<int64_t> AheadSince(int64_t last) {
    const std::optional<int64_t> since = AFKStore::AheadSince();
    return since && *since < last ? since : std::nullopt;
  }

  // Notes the moment at which the clock is first seen behind the claim time, and forgets it once the clock is set
  // to or past the claim time. A clock that only runs past the claim time goes on counting from that moment, and
  // leaves the claim time as it is: a clock that was set back and is set right later counts from the claim time
  // again, and so pays no time spent behind twice. While the moment is kept, a clock that is set while the game runs
  // carries it along, so that only the time that passed counts: a step forward pays nothing, a step back stops
  // nothing. Across a restart no setting can be told from time closed: a clock found past the claim time counts from
  // it, and one set back further leaves the moment as it is, since counting again from a lower reading would pay the
  // span up to it twice once the clock is moved on.
  void NoteClock() {
    const int64_t now = Now(), last = AFKStore::LastTimeCollect();
    const int64_t real = std::llround(Time::ExactReal() * 1000);
    // At the first frame of a run the clock may have been set while the game was closed, or not.
    const bool isFirstLook = clockSeen == std::numeric_limits<int64_t>::min();
    const int64_t setBy = isFirstLook ? 0 : SetSinceLastFrame(now, real);
    clockSeen = now;
    realSeen = real;
    if (IsFirstCollect()) return;
    const std::optional<int64_t> since = AheadSince(last);
    if (now >= last && (!since || isFirstLook || setBy > 0)) {
      AFKStore::ForgetAheadSince();
    } else if (!since) {
      AFKStore::SetAheadSince(now);
    } else if (setBy != 0) {
      AFKStore::SetAheadSince(std::min(Plus(*since, setBy), now));
    }
  }

  // How far the clock was set since the last frame, beyond the time that really passed; 0 when it ran true.
  int64_t SetSinceLastFrame(int64_t now, int64_t real) const {
    int64_t moved = 0, setBy = 0;
    if (__builtin_sub_overflow(now, clockSeen, &moved) || __builtin_sub_overflow(moved, real - realSeen, &setBy)) {
      return std::numeric_limits<int64_t>::max();
    }
    return std::abs(setBy) > kClockSlackMs ? setBy : 0;
  }

  // last + (now - from), with from <= now, held at the end of time: a damaged value may be anywhere.
  static int64_t MovedOn(int64_t last, int64_t from, int64_t now) {
    int64_t span = 0;
    return __builtin_sub_overflow(now, from, &span) ? std::numeric_limits<int64_t>::max() : Plus(last, span);
  }

  // Held at either end of time.
  static int64_t Plus(int64_t time, int64_t span) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(time, span, &sum)) return sum;
    return span > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }

  // The clock and the time that really passes drift apart by less than this between two frames, unless the clock
  // is set (or the machine sleeps, whose hours then count only while the clock is right).
  static constexpr int64_t kClockSlackMs = 1000;
  // The clock, and the real time of this run, at its last frame.
  int64_t clockSeen = std::numeric_limits<int64_t>::min();
  int64_t realSeen = 0;

  FIELDS(AFKManagerBase, MaxAFKTimeMinutes, QuickAFKTimeMinutes, countFreeQuickAFKPerDay, countQuickAFKPerDay,
         rewardPerHour)
};
