#pragma once

#include <string>
#include <vector>

#include "data/rewards/boxes.h"
#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"

// An arena beaten on a map, which the lobby offers again. Its `id` is made from the time.
struct ArenaData : IBaseDataObject {
  ArenaData() : ArenaData({}, 0, 0, {}, {}) {}
  ArenaData(std::string objectId, int chapter, int level, std::vector<ConsumableBoxData> prize,
            std::vector<ConsumableBoxData> price);

  // The id of its map object.
  std::string arenaId;
  int campaignLevel;
  int chapterLevel;
  // What a replay grants, and what entering cost.
  std::vector<ConsumableBoxData> rewards;
  std::vector<ConsumableBoxData> requireResource;
};

struct UserArena {
  std::vector<ArenaData> ArrayUnlockedArena;
};

class BOUserArena : public BaseBOUserDataSave<UserArena> {
 public:
  BOUserArena() : BaseBOUserDataSave(PrefsKey::USER_AREA) {}

  // Appends it unless its `id` is listed. An arena beaten again makes a new record, and is listed twice.
  void CollectArena(const ArenaData& arena);
  // Collecting an arena may move the entries.
  const std::vector<ArenaData>& ArrayUnlockedArena() const { return _userData.ArrayUnlockedArena; }
};
