/*
 * Works out what idle time is worth at the player's campaign level and puts it in the wallet. The
 * base class decides how much time a claim covers and updates the clock or the claim count, then
 * calls AddReward, which prices the minutes through GetRewardByTime and asks for a save.
 */
#include "lobby/idle/game_afk_manager.h"

#include "data/config/game_config.h"
#include "data/game_data.h"
#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "engine/content/findings.h"

int GameAFKManager::GetRewardLevel() const { return GameData::UserData().BOCampaignProgress.CurrChapterEasy(); }

bool GameAFKManager::IsEnableAfk() const { return GetRewardLevel() >= GameConfig::Instance().ChapterUnlockAFK; }

std::vector<GameAFKRewardData> GameAFKManager::GetRewardByTime(int timeSeconds) const {
  // Negative time counts as zero, and a begun minute is dropped: 119 seconds pay for one minute.
  const int minutes = std::max(timeSeconds, 0) / 60;
  const float hours = static_cast<float>(minutes) / 60;
  Log::Info("timeAFKHour:{}", hours);

  const float bonus = 1 + percentBonusPerLevel * static_cast<float>(GetRewardLevel());
  // These are copies, so the quantities can be overwritten without touching the hourly rates.
  std::vector<GameAFKRewardData> rows = GetListCanCollect();
  for (GameAFKRewardData& row : rows) {
    int& quantity = row.consumableBox.quantity;
    // Rounded down once, at the end: 90 minutes at 10 an hour on level 2, with 0.25 per level,
    // give 1.5 * 10 * 1.5 = 22.5, so 22.
    quantity = FloorToInt(hours * static_cast<float>(quantity) * bonus);
  }
  return rows;
}

void GameAFKManager::AddReward(int timeMinute) {
  std::vector<ConsumableBoxData> boxes;
  for (const GameAFKRewardData& row : GetRewardByTime(timeMinute * 60)) boxes.push_back(row.consumableBox);
  UserDataHelper::AddMultiReward(boxes);
  // With the claim's new clock or the quick claim it used.
  GameSaver::SaveAtEndOfFrame();
}

void GameAFKManager::Check(Findings& findings) const {
  findings.Require(rewardPerHour.size() >= 2, Where(), "the idle popup shows the rates of the first two rows");
}
