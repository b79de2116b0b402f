#include "data/save/game_saver.h"

#include "data/game_data.h"
#include "engine/core/app.h"
#include "engine/store/prefs.h"
#include "engine/words/words.h"
#include "framework/popups/alert_popup_ui.h"

void GameSaver::ForceSave() {
  GameData::UserData().Save();
  // When this fails the store logs it and keeps the changes for the next time.
  Prefs::Commit();
}

void GameSaver::OnCreate() {
  lastTimeSaved = Time::Now();
  Owner().KeepAcrossScenes();
  // The engine commits once every listener has had its turn.
  App::OnSuspend().Add(this, [] { GameData::UserData().Save(); });
}

void GameSaver::OnStart() {
  if (Prefs::SetAsideFile().empty()) return;
  AlertPopupUI::Instance().Show(Words::Format(Words::Translate("SAVE_SET_ASIDE"), Prefs::SetAsideFile()), nullptr);
}

void GameSaver::OnUpdate() {
  if (lastTimeSaved >= Time::Now() - timeInterval) return;
  lastTimeSaved = Time::Now();
  ForceSave();
}
