#pragma once

// The three managers as the screens see them. DailyQuestInstaller binds them for the whole run:
//   Injector::Resolve<IDailyQuestManager<GameDailyQuestData>>()
// Everything is counted and claimed within one UTC day. "Available" means not yet claimed today, and
// "can collect" means available and earned. A claim that cannot be collected does nothing.

#include <vector>

#include "engine/core/injector.h"
#include "lobby/missions/quest_data.h"

namespace MyLib::Module {

// What daily quests and achievements have in common.
template <class TData>
class IQuestManager {
 public:
  using Data = TData;

  virtual ~IQuestManager() = default;

  virtual int GetQuestProgress(Quest quest) const = 0;
  virtual void PushQuestProgress(Quest quest, int count) = 0;
  virtual void ClaimQuestReward(int64_t questId) = 0;
  virtual bool CanCollectQuestReward(int64_t questId) const = 0;
  virtual bool AvailableQuestReward(int64_t questId) const = 0;
  virtual void AddRewardToInventory(const TData& questData) = 0;
};

template <class TQuest>
class IDailyQuestManager : public IQuestManager<TQuest> {
 public:
  virtual const std::vector<const TQuest*>& ListQuest() const = 0;
  bool AvailableDailyQuestReward(int64_t questId) const { return this->AvailableQuestReward(questId); }
};

template <class TData>
class IAchievementManager : public IQuestManager<TData> {
 public:
  virtual const std::vector<const TData*>& ListAchievement() const = 0;
};

template <class TProgress>
class IDailyProgressManager {
 public:
  virtual ~IDailyProgressManager() = default;

  // Where the bar is full. The day's points may pass it.
  virtual int MaxProgressPoint() const = 0;
  virtual int ProgressPoint() const = 0;
  virtual void SetProgressPoint(int points) = 0;
  virtual const std::vector<const TProgress*>& ListProgressReward() const = 0;
  virtual void ClaimProgressReward(int64_t progressRewardId) = 0;
  virtual bool CanCollectProgressReward(int64_t id) const = 0;
  virtual bool AvailableProgressReward(int64_t id) const = 0;
};

}  // namespace MyLib::Module

using MyLib::Module::IAchievementManager;
using MyLib::Module::IDailyProgressManager;
using MyLib::Module::IDailyQuestManager;
