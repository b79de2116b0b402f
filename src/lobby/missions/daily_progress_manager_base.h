/*
 * Keeps the day's points and the claimed milestones in the preferences, under keys that begin with
 * the UTC day. Points arrive as events and are added to the stored total; a claim checks that
 * total and the claim list, notes the milestone, and then hands out the reward. Nothing is reset
 * at midnight: the new day simply reads other keys.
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

// Adds up the points of the day's claimed quests, and lets each milestone be claimed once.
template <std::derived_from<ProgressRewardData> TProgress>
class DailyProgressManagerBase : public IDailyProgressManager<TProgress> {
 public:
  static constexpr const char* TODAY_PROGRESS_POINT = "todayProgressPoint";

  DailyProgressManagerBase() { Listener(); }

  // This is the full length of the bar. SetProgressPoint does not hold the points to it, so the
  // bar clamps its own share.
  int MaxProgressPoint() const override { return 100; }
  int ProgressPoint() const override { return Prefs::GetInt(GetQuestKey(TODAY_PROGRESS_POINT)); }
  void SetProgressPoint(int points) override { Prefs::SetInt(GetQuestKey(TODAY_PROGRESS_POINT), points); }
  const std::vector<const TProgress*>& ListProgressReward() const override { return list.All(); }

  void ClaimProgressReward(int64_t progressRewardId) override {
    // Find cannot come back empty here, because the check before it fails for an unknown id.
    if (CanCollectProgressReward(progressRewardId)) OnClaimProgressReward(*list.Find(progressRewardId));
  }

  bool CanCollectProgressReward(int64_t id) const override {
    const TProgress* milestone = list.Find(id);
    // Reaching the mark exactly is enough: 40 points open a milestone at 40, 39 do not.
    return milestone && ProgressPoint() >= milestone->requireProgress && AvailableProgressReward(id);
  }

  // Means not yet claimed today, whatever the points. An unknown id is logged and counts as
  // unavailable.
  bool AvailableProgressReward(int64_t id) const override {
    const TProgress* milestone = list.Find(id);
    if (!milestone) Log::Error("Progress Reward null - id:{}", id);
    return milestone && !claims.Contains(GetQuestKey(std::to_string(id)));
  }

  // The day must stay in front: ClaimList::DropPastDays keeps a key only if it starts with today's
  // text.
  static std::string GetQuestKey(const std::string& strQuest) { return TodayText() + "-" + strQuest; }

 protected:
  virtual void OnClaimProgressReward(const TProgress& progressRewardData) {
    // Noted before the reward is added, so a check made during the payout already finds it
    // claimed.
    MarkCollected(GetQuestKey(std::to_string(progressRewardData.id)));
    AddRewardToInventory(progressRewardData);
  }
  virtual void AddRewardToInventory(const TProgress&) {}
  void MarkCollected(std::string key) { claims.Add(std::move(key)); }

 private:
  void Listener() {
    EventDispatcher::Instance().RegisterListener(EventID::DAILY_PROGRESS_ADD_POINT,
                                                 {this, &DailyProgressManagerBase::OnAddPoint});
  }

  void OnAddPoint(const EventParam& param) {
    // An event that carries something other than an int is ignored.
    if (const int* points = std::get_if<int>(&param)) SetProgressPoint(CappedSum(ProgressPoint(), *points));
  }

  MissionList<TProgress> list{PathStoreDailyProgressData};
  ClaimList claims{COLLECTED_REWARDS};
};

}  // namespace MyLib::Module
