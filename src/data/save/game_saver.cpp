#include "data/save/game_saver.h"

#include "data/game_data.h"
#include "engine/core/app.h"
#include "engine/words/words.h"
#include "framework/popups/alert_popup_ui.h"
#include "framework/popups/toast_ui.h"

namespace {

// Long enough to be read in the middle of a battle.
constexpr float kNoticeSeconds = 4;

const char* TermFor(Prefs::Fault fault) {
  switch (fault) {
    case Prefs::Fault::None:
      return "SAVE_WORKS_AGAIN";
    case Prefs::Fault::DiskFull:
      return "SAVE_FAILS_DISK_FULL";
    case Prefs::Fault::Locked:
      return "SAVE_FAILS_LOCKED";
    case Prefs::Fault::Unwritable:
      break;
  }
  return "SAVE_FAILS_UNWRITABLE";
}

// One message for all that this start set aside.
std::string SetAsideAtStart() {
  std::vector<std::string> paragraphs;
  if (!Prefs::SetAsideFile().empty()) {
    paragraphs.push_back(Words::Format(Words::Translate("SAVE_SET_ASIDE"), Prefs::SetAsideFile()));
  }
  std::string records;
  for (const SavedRecord* record : GameData::UserData().SetAside()) {
    const std::string part = Words::Translate("SAVE_PART_" + record->GetSavedKey());
    records += '\n' + Words::Format(Words::Translate("SAVE_RECORD_KEPT"), part, record->KeptAs());
  }
  if (!records.empty()) paragraphs.push_back(Words::Format(Words::Translate("SAVE_RECORDS_SET_ASIDE"), records));

  std::string message;
  for (const std::string& paragraph : paragraphs) message += (message.empty() ? "" : "\n\n") + paragraph;
  return message;
}

}  // namespace

void GameSaver::ForceSave() {
  GameData::UserData().Save();
  // What fails stays in the store for the next time.
  Instance().Heed(Prefs::Commit());
}

void GameSaver::SaveAtEndOfFrame() { Instance().isSaveDue = true; }

bool GameSaver::IsSaveDue() { return Instance().isSaveDue; }

void GameSaver::OnCreate() {
  lastTimeSaved = Time::Real();
  Owner().KeepAcrossScenes();
  // The engine commits once every listener has had its turn.
  App::OnSuspend().Add(this, [] { GameData::UserData().Save(); });
  App::OnFrameEnd().Add(this, [this] {
    if (std::exchange(isSaveDue, false)) ForceSave();
  });
}

void GameSaver::OnStart() {
  // The records load here at the latest, so that the player hears at once of every one that was set aside.
  if (const std::string message = SetAsideAtStart(); !message.empty()) AlertPopupUI::Instance().Show(message, nullptr);
}

// On real time: a game out of sight or slowed by a tutorial still counts idle time, which a kill must not lose.
void GameSaver::OnUpdate() {
  if (lastTimeSaved >= Time::Real() - timeInterval) return;
  lastTimeSaved = Time::Real();
  ForceSave();
}

void GameSaver::Heed(Prefs::Fault now) {
  const bool isNews = now != fault || (now != Prefs::Fault::None && Time::Now() >= faultToldAt + retellInterval);
  fault = now;
  if (!isNews) return;
  faultToldAt = Time::Now();
  ToastUI::Instance().Show(Words::Translate(TermFor(now)), false, kNoticeSeconds);
}
