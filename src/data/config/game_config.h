#pragma once

#include <optional>
#include <vector>

#include "data/cards/user_card.h"
#include "data/rewards/boxes.h"
#include "framework/core/singleton.h"

// The designer's tuning, from Prefabs/Services/GameConfig. It lasts the run, and nothing writes to it.
class GameConfig : public Singleton<GameConfig> {
 public:
  // Skips the lobby's jump into chapter 1, and some tutorials.
  bool IsTesting = false;
  // The template of the effect that a dying unit leaves.
  Ref<Object> particleDieDefault;

  int HeroAltarMaxLevel = 50;
  int MaxTorchLight = 180;
  int MaxKeyChallenge = 5;
  // One above the tower's top floor.
  int MaxLegendTowerLevel = 3;
  int PatrolQuickPatrolTimeMinutes = 0;
  int PatrolFirstPatrolTimeMinutes = 0;

  // What a new player has. The cards are also the first deck.
  std::vector<UserCard> StartupCampaignCards;
  int StartupUserLevel = 1;
  std::vector<ConsumableBoxData> StartupCurrencies;
  int StartChapterEasy = 1;
  int TowerLevelPass = 0;

  // Both are granted for each player level gained.
  std::optional<ConsumableBoxData> LevelupReward;
  std::optional<ConsumableBoxData> TorchLightReward;
  int MonsterRewardExp = 20;

  // The map monsters to beat before each screen opens.
  int UnlockCardManager = 3;
  int UnlockShop = 5;
  int UnlockHero = 10;
  // The Easy chapter to reach before each feature opens.
  int ChapterUnlockDailyQuest = 2;
  int ChapterUnlockChallenge = 4;
  int ChapterUnlockAFK = 3;
  int ChapterUnlockLegendTower = 2;

  void Check(Findings& findings) const override;

 private:
  void OnCreate() override;

  FIELDS(GameConfig, IsTesting, particleDieDefault, HeroAltarMaxLevel, MaxTorchLight, MaxKeyChallenge,
         MaxLegendTowerLevel, PatrolQuickPatrolTimeMinutes, PatrolFirstPatrolTimeMinutes, StartupCampaignCards,
         StartupUserLevel, StartupCurrencies, StartChapterEasy, TowerLevelPass, LevelupReward, TorchLightReward,
         MonsterRewardExp, UnlockCardManager, UnlockShop, UnlockHero, ChapterUnlockDailyQuest, ChapterUnlockChallenge,
         ChapterUnlockAFK, ChapterUnlockLegendTower)
};
