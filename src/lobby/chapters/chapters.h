#pragma once

#include "data/levels/chapter_data.h"
#include "data/levels/chapter_mode.h"

// What the lobby's ways into the campaign share.
namespace Chapters {

// Null, and a line in the log, when the table has no such chapter.
const ChapterData* Find(int64_t id);
// The furthest that may be played on Easy: the next one, or the last once all are passed.
int Furthest();
// In the player's language if it is a term, else as it stands.
std::string Title(const ChapterData& chapter);
// Selects the chapter and the mode, and loads the map behind the cover, or without it if the cover fails.
void Enter(int id, ChapterMode mode);

}  // namespace Chapters
