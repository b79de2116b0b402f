/*
 * Looks up chapters, names them and enters them. Enter leaves the choice in DynamicValue for the
 * scene that follows.
 */
#include "lobby/chapters/chapters.h"

#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "engine/core/log.h"
#include "engine/words/words.h"
#include "lobby/hub/leave_lobby.h"

const ChapterData* Chapters::Find(int64_t id) {
  const ChapterData* chapter = GameData::StaticData().ChapterData.GetData(id);
  // An unknown id is logged here, so callers need only test for null.
  if (!chapter) Log::Error("There is no chapter {}", id);
  return chapter;
}

int Chapters::Furthest() {
  const auto& table = GameData::StaticData().ChapterData.Dict;
  const int last = table.empty() ? 1 : static_cast<int>(table.rbegin()->first);
  // Progress may run past the table: with chapters up to 10, a progress of 11 gives 10. An empty
  // table caps it at 1.
  return std::min(GameData::UserData().BOCampaignProgress.CurrChapterEasy(), last);
}

std::string Chapters::Title(const ChapterData& chapter) {
  // A title that isn't a known term is shown as it stands.
  return Words::Has(chapter.title) ? Words::Translate(chapter.title) : chapter.title;
}

void Chapters::Enter(int id, ChapterMode mode) {
  const ChapterData* chapter = Find(id);
  if (!chapter) return;
  const std::string& scene = chapter->sceneName;
  // Mode and id are set before the lobby is left, so the next scene finds them.
  DynamicValue::Get().curChapterMode = mode;
  DynamicValue::Get().SelectedChapterId = id;
  LeaveLobbyFor(scene);
}
