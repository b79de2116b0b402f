/*
 * Keeps the day's counts, the claims and the number of days played in the preferences, and decides
 * when a goal can be claimed. Deeds come in through PushQuestProgress. A claim has to pass
 * CanCollectQuestReward and then goes to the derived OnClaimDailyReward, which marks it and pays.
 * The derived managers choose the asset folder, the preference names and the claim key, and so
 * keep their records apart.
 */
#pragma once

#include "data/formulas/capped.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "framework/events/event_dispatcher.h"
#include "lobby/missions/daily_store.h"
#include "lobby/missions/mission_interfaces.h"
#include "lobby/missions/mission_list.h"

namespace MyLib::Module {

// The preferences of one manager.
struct QuestKeys {
  // Only pointers are copied, here and into ClaimList, so the texts must last as long as the
  // manager.
  const char* COUNTER_OPEN_GAME;
  const char* HAS_OPEN_GAME_TODAY;
  const char* COLLECTED_REWARDS;
  // What follows the date in a key.
  const char* STR_MIDLINE;
};

// Counts the day's deeds by kind, and lets each goal be claimed once. Making one counts the day's login.
template <class Interface>
class QuestManagerBase : public Interface {
 public:
  using Data = typename Interface::Data;

  int GetQuestProgress(Quest quest) const final { return Prefs::GetInt(GetProgressKey(quest)); }
  void PushQuestProgress(Quest quest, int count) final {
    // With 3 stored, a count of 2 writes 5. Plain addition could overflow on a large count.
    Prefs::SetInt(GetProgressKey(quest), CappedSum(GetQuestProgress(quest), count));
  }

  void ClaimQuestReward(int64_t questId) override {
    // Find cannot give null here, since the check has just found the same id.
    if (CanCollectQuestReward(questId)) OnClaimDailyReward(*list.Find(questId));
  }

  bool CanCollectQuestReward(int64_t questId) const override {
    const Data* quest = list.Find(questId);
    // The tests run from the cheapest on: an unknown id stops at the null test, and a progress of
    // 4 for a count of 5 stops before the claims are looked at.
    return quest && GetQuestProgress(quest->type) >= quest->count && AvailableQuestReward(questId);
  }

  bool AvailableQuestReward(int64_t questId) const override {
    const Data* quest = list.Find(questId);
    if (!quest) Log::Error("Quest null - id:{}", questId);
    // An unknown id counts as not available, so to its callers it looks the same as a claimed one.
    return quest && !claims.Contains(GetClaimKey(*quest));
  }

  void AddRewardToInventory(const Data&) override {}

  // On how many days the game has been started.
  int CounterDayPlayGame() const { return Prefs::GetInt(keys.COUNTER_OPEN_GAME); }
  void SetCounterDayPlayGame(int days) { Prefs::SetInt(keys.COUNTER_OPEN_GAME, days); }
  // The preference holds the date of the last start that was counted. Another date, or nothing on
  // the first run, means that today is still to be counted.
  bool IsOpenGameToday() const { return Prefs::GetString(keys.HAS_OPEN_GAME_TODAY) == TodayText(); }
  void SetIsOpenGameToday(bool open) { Prefs::SetString(keys.HAS_OPEN_GAME_TODAY, open ? TodayText() : ""); }

  std::string GetQuestKey(const std::string& strQuest) const { return TodayText() + keys.STR_MIDLINE + strQuest; }
  std::string GetQuestKey(int64_t questId) const { return GetQuestKey(std::to_string(questId)); }
  // Kills on one day lie under "12/18/2026--KILL_MONSTER" for the daily quests and under
  // "12/18/2026-KILL_MONSTER" for the achievements, so the separator alone keeps the two counts
  // apart.
  std::string GetProgressKey(Quest quest) const { return GetQuestKey(ToString(quest)); }

 protected:
  QuestManagerBase(const char* folder, const QuestKeys& preferences)
      : list(folder), keys(preferences), claims(preferences.COLLECTED_REWARDS) {
    // The derived part does not exist yet, so nothing in this call may reach GetClaimKey or
    // OnClaimDailyReward, which are pure here. PushQuestProgress is final, and the keys and claims
    // are already built.
    FirstOpenTodayCheck();
  }

  virtual std::string GetClaimKey(const Data& quest) const = 0;
  virtual void OnClaimDailyReward(const Data& quest) = 0;
  void MarkCollected(std::string key) { claims.Add(std::move(key)); }

  MissionList<Data> list;

 private:
  void FirstOpenTodayCheck() {
    if (IsOpenGameToday()) return;
    PushQuestProgress(Quest::LOGIN_TODAY, 1);
    FirstTimeLoginToday();
    // The mark goes last: a start that breaks off before it is repeated by the next one, not
    // skipped.
    SetIsOpenGameToday(true);
  }

  void FirstTimeLoginToday() {
    SetCounterDayPlayGame(CappedSum(CounterDayPlayGame(), 1));
    ClearCollectedReward();
  }

  void ClearCollectedReward() { claims.DropPastDays(); }

  QuestKeys keys;
  ClaimList claims;
};

// A claim holds for the whole kind, and earns daily points.
template <std::derived_from<DailyQuestData> T>
class DailyQuestManagerBase : public QuestManagerBase<IDailyQuestManager<T>> {
 public:
  DailyQuestManagerBase()
      : DailyQuestManagerBase::QuestManagerBase(
            PathStoreQuestData, {"questcounteropengame", "hastodayopengame", COLLECTED_REWARDS, "--"}) {}

  const std::vector<const T*>& ListQuest() const override { return this->list.All(); }

 protected:
  // The text is that of the progress key, but here it is an entry in the claim list and not the
  // name of a preference, so the two do not collide.
  std::string GetClaimKey(const T& quest) const override { return this->GetProgressKey(quest.type); }

  void OnClaimDailyReward(const T& quest) override {
    // Marked before anything is paid, so code run by the event or by the payment already finds the
    // quest claimed and cannot collect it twice.
    this->MarkCollected(GetClaimKey(quest));
    // The points travel over the bus, so this manager needs no reference to the one that keeps
    // them.
    EventDispatcherExtension::PostEvent(EventID::DAILY_PROGRESS_ADD_POINT, quest.progressPoint);
    this->AddRewardToInventory(quest);
  }
};

// The tiers of a kind share their count, and are claimed one by one.
template <std::derived_from<QuestData> TData>
class AchievementManagerBase : public QuestManagerBase<IAchievementManager<TData>> {
 public:
  AchievementManagerBase()
      : AchievementManagerBase::QuestManagerBase(
            PathStoreAchievementData,
            {"achievementcounteropengame", "achievementhastodayopengame", "achievementcollectedreward", "-"}) {}

  const std::vector<const TData*>& ListAchievement() const override { return this->list.All(); }

 protected:
  // With tiers of 10 and 50 kills, a count of 30 lets the first be claimed and not the second.
  // Claiming the first leaves the second open, as the ids differ.
  std::string GetClaimKey(const TData& achievement) const override { return this->GetQuestKey(achievement.id); }

  void OnClaimDailyReward(const TData& achievement) override {
    this->MarkCollected(GetClaimKey(achievement));
    this->AddRewardToInventory(achievement);
  }
};

}  // namespace MyLib::Module
