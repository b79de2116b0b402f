#pragma once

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

// Pays for the time since the last claim, up to a cap. All that it remembers is in the preferences.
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
  // A claim time later than now (a clock that was ahead, or a damaged value) is taken as now, and kept, so that the
  // clock runs again from here and the time that never passed pays nothing.
  int64_t LastTimeCollect() const final {
    const int64_t now = Now();
    const int64_t last = AFKStore::LastTimeCollect();
    if (last <= now) return last;
    AFKStore::SetLastTimeCollect(now);
    return now;
  }
  bool IsFirstCollect() const final { return AFKStore::IsFirstCollect(); }
  int FreeNumberQuickToday() const final { return AFKStore::FreeNumberQuickToday(countFreeQuickAFKPerDay); }
  int NumberQuickToday() const { return AFKStore::NumberQuickToday(countQuickAFKPerDay); }

  int GetQuickTimeAFK() const { return QuickAFKTimeMinutes * 60; }
  int GetTimeAFK() const final {
    if (IsFirstCollect()) return GetQuickTimeAFK();
    if (IsUserAFKMax()) return MaxAFKTimeMinutes * 60;
    return static_cast<int>((Now() - LastTimeCollect()) / 1000);
  }
  bool IsUserAFKMax() const final { return LastTimeCollect() < Now() - int64_t{MaxAFKTimeMinutes} * 60'000; }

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
    const int seconds = GetTimeAFK();
    AFKStore::SetIsFirstCollect(false);
    AFKStore::SetLastTimeCollect(Now());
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
  void OnStart() override { Init(); }
  static int64_t Now() { return Time::Utc().time_since_epoch().count(); }

  FIELDS(AFKManagerBase, MaxAFKTimeMinutes, QuickAFKTimeMinutes, countFreeQuickAFKPerDay, countQuickAFKPerDay,
         rewardPerHour)
};
