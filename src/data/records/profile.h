#pragma once

#include <limits>
#include <optional>
#include <string>

#include "data/save/ordered_map.h"
#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"
#include "engine/core/math.h"

struct UserProfile {
  UserProfile();

  std::string name = "unamed";
  int viewRVCount = 0;
  int streakLogin = 0;
  int loginCount = 0;
  // A file time; 0 for never.
  int64_t lastLoginTime = 0;
  bool isAvailableRewardTodayLogin = false;
  int AdsRewardChestCount = 0;
  int AdsRewardChestPremiumCount = 0;
  int AdsRewardGemCount = 0;
  int AdsRewardGoldCount = 0;
  // Where the hero stood, by ChapterModeKey.
  OrderedMap<int, Vec3> dictPos;
  int enemyKillCount = 0;
  bool HasShowUnlockCard = false;
  bool HasShowUnlockShop = false;
  bool HasShowUnlockHero = false;
  bool HasShowUnlockDailyQuest = false;
  bool HasShowUnlockChallenge = false;
  bool HasShowUnlockAFK = false;
  bool HasShowUnlockLegendTower = false;
  int64_t LastTimeCollectAfkReward = std::numeric_limits<int64_t>::min();
  int LegendTowerLevel;
  int LegendTowerLevelCollected;
};

// The player as a whole: logins, level, unlocks, map positions and the tower.
class BOProfile : public BaseBOUserDataSave<UserProfile> {
 public:
  BOProfile() : BaseBOUserDataSave(PrefsKey::USER_PROFILE) {}

  const std::string& GetName() const { return _userData.name; }

  // The lobby calls this each time it starts.
  void OnLoginGame();
  // Refills the daily allowances, unless the last login was on today's UTC date.
  void CheckFirstLoginToday();
  int LoginCount() const { return _userData.loginCount; }

  // What is left of today's allowances.
  bool IsAvailableRewardTodayLogin() const { return _userData.isAvailableRewardTodayLogin; }
  int AdsRewardChestCount() const { return _userData.AdsRewardChestCount; }
  int AdsRewardChestPremiumCount() const { return _userData.AdsRewardChestPremiumCount; }
  int AdsRewardGemCount() const { return _userData.AdsRewardGemCount; }
  int AdsRewardGoldCount() const { return _userData.AdsRewardGoldCount; }
  void SetIsAvailableRewardTodayLogin(bool available) { Set(_userData.isAvailableRewardTodayLogin, available); }
  void SetAdsRewardChestCount(int count) { Set(_userData.AdsRewardChestCount, count); }
  void SetAdsRewardChestPremiumCount(int count) { Set(_userData.AdsRewardChestPremiumCount, count); }
  void SetAdsRewardGemCount(int count) { Set(_userData.AdsRewardGemCount, count); }
  void SetAdsRewardGoldCount(int count) { Set(_userData.AdsRewardGoldCount, count); }

  // Counts a beaten map monster, and grants its experience.
  void OnKillMonster();
  int EnemyKillCount() const { return _userData.enemyKillCount; }
  // Experience is the wallet's USER_EXP. Posts USER_COLLECT_EXP.
  void CollectUserExp(int exp);
  // `remainExp` is the experience gained within that level.
  int GetCurrentLevel(int& remainExp) const;
  int GetCurrentLevel() const;
  // The experience that it takes to pass the level.
  static int GetLevelExp(int level);

  // Whether each feature is open.
  bool IsUnlockCardManager() const;
  bool IsUnlockShop() const;
  bool IsUnlockHeroUpgrade() const;
  bool IsUnlockDailyQuest() const;
  bool IsUnlockLegendTower() const;
  bool IsUnlockAFK() const;
  bool IsUnlockChallenge() const;

  // Whether the player has been told so.
  bool HasShowUnlockCard() const { return _userData.HasShowUnlockCard; }
  bool HasShowUnlockShop() const { return _userData.HasShowUnlockShop; }
  bool HasShowUnlockHero() const { return _userData.HasShowUnlockHero; }
  bool HasShowUnlockDailyQuest() const { return _userData.HasShowUnlockDailyQuest; }
  bool HasShowUnlockLegendTower() const { return _userData.HasShowUnlockLegendTower; }
  bool HasShowUnlockAFK() const { return _userData.HasShowUnlockAFK; }
  bool HasShowUnlockChallenge() const { return _userData.HasShowUnlockChallenge; }
  void ShowUnlockCard() { Set(_userData.HasShowUnlockCard, true); }
  void ShowUnlockShop() { Set(_userData.HasShowUnlockShop, true); }
  void ShowUnlockHero() { Set(_userData.HasShowUnlockHero, true); }
  void ShowUnlockDailyQuest() { Set(_userData.HasShowUnlockDailyQuest, true); }
  void ShowUnlockLegendTower() { Set(_userData.HasShowUnlockLegendTower, true); }
  void ShowUnlockAFK() { Set(_userData.HasShowUnlockAFK, true); }
  void ShowUnlockChallenge() { Set(_userData.HasShowUnlockChallenge, true); }

  // The hero's place on the map of the selected chapter and mode.
  void SaveHeroPos(Vec3 position);
  std::optional<Vec3> LoadSaveMoving() const;

  // The highest floor won, and the last floor whose chest was claimed.
  int LegendTowerLevel() const { return _userData.LegendTowerLevel; }
  int LegendTowerCollectedLevel() const { return _userData.LegendTowerLevelCollected; }
  // Records only a floor below GameConfig's MaxLegendTowerLevel.
  void CompleteLegendTowerLevel(int level);
  void ClaimRewardLegendTowerLevel(int level) { Set(_userData.LegendTowerLevelCollected, level); }
};
