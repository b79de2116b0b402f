#pragma once

#include "engine/ui/button.h"
#include "framework/core/singleton.h"
#include "framework/popups/game_popup.h"
#include "lobby/missions/achievement_ui.h"
#include "lobby/missions/daily_quest_ui.h"

// The missions popup: the day's quests on one tab, the achievements on the other.
class GameMissionsUI : public Singleton<GameMissionsUI>, public IGamePopup {
 public:
  // Always on the daily tab.
  void Open();
  void Close();

 private:
  void OnCreate() override;
  void OpenDailyQuest(bool isTutNext);
  void OpenAchievement();
  // The flag names the plain daily button: it shows while the other tab is open.
  void UpdateStateButtons(bool isShowDailyQuest);
  void OnClickClose();

  Ref<GameDailyQuestUI> DailyQuestPopup;
  Ref<GameAchievementUI> AchievementPopup;
  Ref<Button> btnDailyQuest;
  Ref<Button> btnAchievement;
  Ref<Button> btnDailyQuestActive;
  Ref<Button> btnAchievementActive;
  Ref<Button> btnClose;
  Ref<Object> goMain;

  FIELDS(GameMissionsUI, DailyQuestPopup, AchievementPopup, btnDailyQuest, btnAchievement, btnDailyQuestActive,
         btnAchievementActive, btnClose, goMain)
};
