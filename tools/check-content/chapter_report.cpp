/*
 * Builds its own set of static tables, has SummarizeChapter add up each chapter's map and prints
 * the results in the order of the table.
 */
#include "check-content/chapter_report.h"

#include "campaign/map/map_rules.h"
#include "data/tables/static_data.h"

void PrintChapterReport() {
  const StaticData tables;
  for (const auto& [number, chapter] : tables.ChapterData.Dict) {
    const ChapterData summary = SummarizeChapter(*chapter);
    fmt::print("Chapter {}: progress {}, chests at", number, summary.totalProgress);
    for (const ChapterRewardData& chest : summary.rewards) fmt::print(" {}", chest.progressRequire);
    fmt::print("\n");
    // Amounts are padded to six columns so that the names line up.
    for (const CardBoxData& box : summary.cards) fmt::print("  {:6} {}\n", box.quantity, ToString(box.cardId));
    for (const ConsumableBoxData& box : summary.consumables)
      fmt::print("  {:6} {}\n", box.quantity, ToString(box.consumable));
  }
}
