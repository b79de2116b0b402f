/*
 * Ties the mission logic to the wallet, the save and the reward screen, and starts the managers.
 * AddRewardToInventory of each manager ends in GrantAndShow, which pays the boxes in, asks for a
 * save and opens the reward panel. The quest and achievement managers also feed PushQuestProgress
 * from a DeedCounter of their own.
 */
#include "lobby/missions/game_mission_managers.h"

#include "data/game_data.h"
#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "lobby/rewards/game_reward_panel.h"

namespace {

void ShowRewardUI(std::span<const ConsumableBoxData> boxCurrencies, std::span<const CardBoxData> boxCards) {
  GameRewardPanel::Instance().OpenMultiRewardItem(ToBoxes(boxCurrencies, boxCards));
}

// The claim's mark is made before, in the same frame, and is saved with it.
void GrantAndShow(const RewardData& reward) {
  // The payment comes before the panel, so the reward does not depend on what the player does with
  // the screen.
  UserDataHelper::AddMultiReward(reward.currencies, reward.cards);
  GameSaver::SaveAtEndOfFrame();
  ShowRewardUI(reward.currencies, reward.cards);
}

template <class Interface, class Manager>
void Install() {
  // The bind has to come first. The resolve discards its result, as it is there to run the
  // constructor, which registers the listeners and counts the login.
  Injector::Bind<Interface, Manager>();
  Injector::Resolve<Interface>();
}

}  // namespace

// The base constructor has already counted the day's login when the counter begins to listen, so a
// report finds the preferences and claims ready.
GameDailyQuestManager::GameDailyQuestManager()
    : Listener([this](Quest quest, int count) { PushQuestProgress(quest, count); }) {
  Log::Info("DailyQuest listener");
}

void GameDailyQuestManager::AddRewardToInventory(const GameDailyQuestData& questData) {
  GrantAndShow(questData.RewardData);
}

GameAchievementManager::GameAchievementManager()
    : Listener([this](Quest quest, int count) { PushQuestProgress(quest, count); }) {}

void GameAchievementManager::AddRewardToInventory(const GameAchievementData& achievementData) {
  GrantAndShow(achievementData.RewardData);
}

void GameDailyProgressManager::AddRewardToInventory(const GameProgressRewardData& progressRewardData) {
  GrantAndShow(progressRewardData.RewardData);
}

void DailyQuestInstaller::OnCreate() {
  // The records load first: a new wallet's starting funds are nobody's deed.
  GameData::UserData();
  Install<IDailyProgressManager<GameProgressRewardData>, GameDailyProgressManager>();
  Install<IDailyQuestManager<GameDailyQuestData>, GameDailyQuestManager>();
  Install<IAchievementManager<GameAchievementData>, GameAchievementManager>();
}
