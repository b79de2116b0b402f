/*
 * Opens and closes the missions popup and switches between its two tabs. Each tab has a plain and
 * an active button with the same handler, and showing one tab closes the other.
 */
#include "lobby/missions/game_missions_ui.h"

#include "framework/popups/ui_helper.h"
#include "framework/tutorial/tutorial_controller.h"

void GameMissionsUI::OnCreate() {
  for (const auto& tab : {btnDailyQuest, btnDailyQuestActive}) tab->onClick.Add(this, [this] { OpenDailyQuest(true); });
  for (const auto& tab : {btnAchievement, btnAchievementActive}) tab->onClick.Add(this, [this] { OpenAchievement(); });
  btnClose->onClick.Add(this, [this] { OnClickClose(); });
}

void GameMissionsUI::Open() {
  // The panel wakes first: the bar's routine would not begin on a sleeping tab.
  UIHelper::ZoomIn(*goMain);
  OpenDailyQuest(false);
  PopupOpen();
}

void GameMissionsUI::Close() {
  UIHelper::ZoomOut(*goMain);
  PopupClose();
}

void GameMissionsUI::OpenDailyQuest(bool isTutNext) {
  // A press on the tab is a tutorial step. Open passes false, so bringing up the popup does not
  // use that step up.
  if (isTutNext) TutorialController::Instance().Next();
  UpdateStateButtons(false);
  DailyQuestPopup->Open();
  AchievementPopup->Close();
}

void GameMissionsUI::OpenAchievement() {
  UpdateStateButtons(true);
  AchievementPopup->Open();
  DailyQuestPopup->Close();
}

// With false the daily tab is open: its active button and the plain achievement button show, and
// the other two hide.
void GameMissionsUI::UpdateStateButtons(bool isShowDailyQuest) {
  btnDailyQuest->Owner().SetActive(isShowDailyQuest);
  btnAchievementActive->Owner().SetActive(isShowDailyQuest);
  btnAchievement->Owner().SetActive(!isShowDailyQuest);
  btnDailyQuestActive->Owner().SetActive(!isShowDailyQuest);
}

void GameMissionsUI::OnClickClose() {
  // The tutorial moves on for the button alone, not for other callers of Close.
  Close();
  TutorialController::Instance().Next();
}
