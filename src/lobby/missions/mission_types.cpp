/*
 * Registers the mission assets, the installer and the screen components, and adds a rule that
 * checks the mission folders as a whole. The rule finds what needs several assets side by side,
 * such as a repeated id, and also rewards that hold neither cards nor currencies.
 */
#include "lobby/missions/mission_types.h"

#include <set>

#include "engine/content/findings.h"
#include "lobby/missions/game_mission_managers.h"
#include "lobby/missions/game_missions_ui.h"
#include "lobby/missions/game_quest_elements.h"

namespace {

using namespace MyLib::Module;

template <class T>
void CheckMissions(Findings& findings, const char* folder) {
  // The set is new for each folder, so a quest and an achievement may both have id 7. Within one
  // folder the second insert gives false and is reported.
  std::set<int64_t> ids;
  for (const T* mission : Assets::LoadAll<T>(folder)) {
    findings.Require(ids.insert(mission->id).second, mission->Where(), "another one in this folder has the same id");
    findings.Require(!mission->RewardData.cards.empty() || !mission->RewardData.currencies.empty(), mission->Where(),
                     "it has no reward");
  }
}

void CheckMissionTables(Findings& findings) {
  CheckMissions<GameDailyQuestData>(findings, PathStoreQuestData);
  CheckMissions<GameAchievementData>(findings, PathStoreAchievementData);
  CheckMissions<GameProgressRewardData>(findings, PathStoreDailyProgressData);

  std::set<Quest> kinds;
  for (const auto* quest : Assets::LoadAll<GameDailyQuestData>(PathStoreQuestData)) {
    // The daily claim key is made from the type, so claiming one KILL_MONSTER quest would mark a
    // second one as claimed too. Achievements are claimed by id and need no such check.
    findings.Require(kinds.insert(quest->type).second, quest->Where(), "two daily quests of one type share one claim");
  }
}

}  // namespace

void AddMissionTypes(Types& types) {
  types.Add<GameDailyQuestData, GameAchievementData, GameProgressRewardData, DailyQuestInstaller>();
  types.Add<GameMissionsUI, GameDailyQuestUI, GameAchievementUI>();
  types.Add<GameDailyQuestElement, GameAchievementElement, DailyProgressRewardElement, QuestRewardPanel>();
  types.rules.push_back(&CheckMissionTables);
}
