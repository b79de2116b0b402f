#pragma once

#include "engine/ui/button.h"
#include "framework/lists/toggle_group_button.h"
#include "framework/util/clock_timer.h"
#include "lobby/hub/footer_visuals.h"
#include "lobby/missions/mission_interfaces.h"

// The lobby's main view. It counts the login, sends a new player straight into chapter 1, and for
// anyone else opens the screens, shows the hero and the locks, and announces what has been unlocked.
class HomeScene : public Component {
 public:
  static constexpr int STARTER_CHAPTER_LV = 1;
  // The titles of the unlock popups.
  static constexpr char STR_Hero[] = "Hero";
  static constexpr char STR_Challenge[] = "Challenge";
  static constexpr char STR_DailyQuest[] = "DailyQuest";
  static constexpr char STR_AFK[] = "AFK";
  static constexpr char STR_TOWER[] = "LegendTower";

  // False for a new player, whom the lobby sends on into chapter 1.
  static bool CheckPassFirstChapter();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void CheckShowArena() {}
  void BindTabs();
  void BindSideButtons();
  void ShowHero();
  void UpdateLocks();
  void AnnounceUnlocks();
  void ScheduleTutorials();
  bool HasMissionToClaim() const;

  // Each lies over its entry and swallows its taps.
  Ref<Object> goLockShop, goLockCard, goLockHero, goLockChallenge, goLockDailyQuest, goLockAFK, goLockLegendTower;
  // Shop, cards, play, hero, challenge.
  Ref<MyLib::UI::ToggleGroupButton> toggleGroupButton;
  Ref<Button> btnSetting, btnArena, btnDailyQuest, btnAFK, btnLegendTower;
  Ref<Object> tfAlertDailyQuest, tfHeroPos;
  Ref<HomeFooterVisual> footerVisual;
  // Hides the lobby from a player who is only passing through to chapter 1.
  Ref<Object> goCurtain;

  IDailyQuestManager<GameDailyQuestData>* _managerDailyQuest = nullptr;
  IDailyProgressManager<GameProgressRewardData>* _managerDailyProgress = nullptr;
  ClockTimer _clockTimer;

  FIELDS(HomeScene, goLockShop, goLockCard, goLockHero, goLockChallenge, goLockDailyQuest, goLockAFK, goLockLegendTower,
         toggleGroupButton, btnSetting, btnArena, btnDailyQuest, btnAFK, btnLegendTower, tfAlertDailyQuest, tfHeroPos,
         footerVisual, goCurtain)
};
