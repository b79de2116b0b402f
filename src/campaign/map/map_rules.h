#pragma once

#include "data/levels/chapter_data.h"
#include "engine/content/findings.h"

// The chapter with its progress, chest thresholds, cards and consumables worked out from its map.
ChapterData SummarizeChapter(const ChapterData& chapter);

// For check-content. Ids are unique over all maps; keys, levels and models exist; all that stands on a map
// can be reached and every puzzle solved; the boss and the last chest can be reached in the harder modes
// too; and each chapter's data agrees with its map.
void CheckChapterMaps(Findings& findings);
