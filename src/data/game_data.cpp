#include "data/game_data.h"

#include <utility>

#include "data/save/game_saver.h"
#include "engine/core/per_run.h"

namespace {

struct Root {
  const StaticData& tables = PerRun<StaticData>();
  UserData records;
  bool hasBegunLoading = false;
};

Root& LoadedRoot() {
  Root& root = PerRun<Root>();
  // Not in the constructor: a record's first load reads other records, and posts events whose listeners may.
  if (!std::exchange(root.hasBegunLoading, true)) {
    root.records.Load();
    // Whichever scene the run began in, there is never progress without something to save it.
    GameSaver::Instance();
  }
  return root;
}

}  // namespace

const StaticData& GameData::StaticData() { return LoadedRoot().tables; }
UserData& GameData::UserData() { return LoadedRoot().records; }
