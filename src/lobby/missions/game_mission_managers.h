#pragma once

// The game's three managers: they count its events, and pay into its wallet and collection.

#include "lobby/missions/daily_progress_manager_base.h"
#include "lobby/missions/deed_counter.h"
#include "lobby/missions/quest_manager_base.h"

class GameDailyQuestManager : public MyLib::Module::DailyQuestManagerBase<GameDailyQuestData> {
 public:
  GameDailyQuestManager();
  void AddRewardToInventory(const GameDailyQuestData& questData) override;

 private:
  DeedCounter Listener;
};

class GameAchievementManager : public MyLib::Module::AchievementManagerBase<GameAchievementData> {
 public:
  GameAchievementManager();
  void AddRewardToInventory(const GameAchievementData& achievementData) override;

 private:
  DeedCounter Listener;
};

class GameDailyProgressManager : public MyLib::Module::DailyProgressManagerBase<GameProgressRewardData> {
  void AddRewardToInventory(const GameProgressRewardData& progressRewardData) override;
};

// Binds the three and makes them at once, so that deeds count from the first scene on.
class DailyQuestInstaller : public Component {
  void OnCreate() override;
};
