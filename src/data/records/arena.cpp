/*
 * Builds the record of a beaten arena under a fresh id, and adds it to the saved list once.
 */
#include "data/records/arena.h"

#include <algorithm>

#include "data/save/timestamps.h"

// The chapter comes before the level here, the reverse of the fields; both are ints, so swapped
// arguments would still compile.
ArenaData::ArenaData(std::string objectId, int chapter, int level, std::vector<ConsumableBoxData> prize,
                     std::vector<ConsumableBoxData> price)
    : IBaseDataObject{Timestamps::NewId()},
      arenaId(std::move(objectId)),
      campaignLevel(level),
      chapterLevel(chapter),
      rewards(std::move(prize)),
      requireResource(std::move(price)) {}

void BOUserArena::CollectArena(const ArenaData& arena) {
  // Collecting the same record again changes nothing and does not mark the save dirty.
  if (std::ranges::count(_userData.ArrayUnlockedArena, arena.id, &ArenaData::id) > 0) return;
  _userData.ArrayUnlockedArena.push_back(arena);
  SetDirty();
}
