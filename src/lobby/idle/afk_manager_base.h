#pragma once

#include <algorithm>
#include <cmath>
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

// Pays for the time since the last claim, up to a cap. Time counts once, as it really passes: beside the claim time
// it keeps the furthest moment counted, which moves on with the time that passes while the game runs, and to the
// clock whenever the clock is past it, and never back. A claim pays from the claim time to that moment and moves the
// claim time there, so no span is paid twice, and a clock set back and right again pays nothing for the span it
// skipped. All that it remembers is in the preferences, but for the last reading of the passing time.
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
    const int64_t last = LastTimeCollect(), counted = CountedTo();
    if (last >= counted) return 0;
    return IsUserAFKMax() ? MaxAFKTimeMinutes * 60 : static_cast<int>((counted - last) / 1000);
  }
  // The moment counted is a stored one between 1970 and the year 10000, or the clock: the difference cannot overflow.
  bool IsUserAFKMax() const final { return LastTimeCollect() < CountedTo() - int64_t{MaxAFKTimeMinutes} * 60'000; }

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

  // Time over the cap is forfeited.
  void CollectReward() override {
    if (!IsEnableAfk()) return;
    const int seconds = GetTimeAFK();
    AFKStore::SetIsFirstCollect(false);
    AFKStore::SetLastTimeCollect(CountedTo());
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
  // The hours closed count when the clock has passed the moment counted; a clock still behind it, which was ahead
  // and has been set right, counts them again once it passes it.
  void OnStart() override {
    Init();
    passedSeen = Passed();
    CarryLastTimeCollectAhead();
    const int64_t counted = std::max(CountedTo(), Now());
    AFKStore::SetCountedTo(counted);
    // A damaged value, or one made before the count: the timer runs from here.
    if (LastTimeCollect() > counted) AFKStore::SetLastTimeCollect(counted);
  }

  // A save from before the count noted the clock's reading when it was first seen behind the claim time, and its
  // timer ran from there while the clock stayed behind; a clock found past the claim time counted from the claim
  // time. The count begins where that timer stood, and the claim time stays, so that the clock set right pays what
  // really passed since the claim, and a clock found right pays no span twice. That timer never showed more than
  // the cap, so a damaged note carries no more, and the claim time stays within reach of the clock.
  void CarryLastTimeCollectAhead() {
    const std::optional<int64_t> since = AFKStore::TakeLastTimeCollectAhead();
    const int64_t now = Now(), last = LastTimeCollect();
    if (!since || IsFirstCollect() || now >= last || *since >= last || last > AFKStore::kLatestTime) return;
    const int64_t carried = std::clamp<int64_t>(now - *since, 0, int64_t{MaxAFKTimeMinutes} * 60'000);
    // Both moments lie between 1970 and the year 10000: the sum cannot overflow.
    AFKStore::SetCountedTo(std::max(CountedTo(), last + carried));
  }

  void OnUpdate() override {
    const int64_t passed = Passed();
    AFKStore::SetCountedTo(std::max(CountedTo() + (passed - std::exchange(passedSeen, passed)), Now()));
  }

  static int64_t Now() { return Time::Utc().time_since_epoch().count(); }
  // Milliseconds that have really passed in this run, the machine's sleep included.
  static int64_t Passed() { return std::llround(Time::ExactPassed() * 1000); }
  static int64_t CountedTo() { return AFKStore::CountedTo().value_or(Now()); }

  int64_t passedSeen = 0;

  FIELDS(AFKManagerBase, MaxAFKTimeMinutes, QuickAFKTimeMinutes, countFreeQuickAFKPerDay, countQuickAFKPerDay,
         rewardPerHour)
};
