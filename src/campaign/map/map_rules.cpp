/*
 * Checks the chapters' maps against one another, against the data tables and by walking them.
 * CheckChapterMaps first goes through the scenes, checks the ids, names and ways of each map that
 * can be built, and notes which chapter it claims to be. It then goes through the chapters of the
 * tables and compares each one's figures with those that SummarizeChapter derives from its map.
 * Faults are gathered in the findings instead of stopping the run, so that one run can report
 * many.
 */
#include "campaign/map/map_rules.h"

#include "campaign/fights/campaign_monster.h"
#include "campaign/map/chapter_map.h"
#include "campaign/map/map_walk.h"
#include "campaign/pickups/campaign_loot_box.h"
#include "campaign/pickups/campaign_npc.h"
#include "campaign/pickups/gates.h"
#include "campaign/pickups/pickups.h"
#include "campaign/puzzles/obstacles.h"
#include "campaign/puzzles/railway.h"
#include "data/tables/static_data.h"
#include "data/util/game_util.h"
#include "engine/content/documents.h"

namespace {

// Inactive children count as well, so an object that starts out hidden is checked like the rest.
template <class T>
std::vector<Ref<T>> AllOf(const Object& map) {
  return map.GetAllInChildren<T>(Inactive::Include);
}

// Nothing for a scene that cannot be built, which is reported already and must not hide the faults of others.
Ref<Object> MapOrNothing(const std::string& path) {
  try {
    // A scene without the ChapterMap key gives nothing either, and the caller skips it.
    const Node* scene = Documents::Find(path);
    return scene && scene->Find(ChapterMap::kKey) ? Assets::Template(path) : nullptr;
  } catch (const ContentError&) {
    return nullptr;
  }
}

void Require(bool holds, const Component& culprit, std::string_view reason, Findings& findings) {
  findings.Require(holds, culprit.Where(), fmt::format("'{}' {}", culprit.Owner().name, reason));
}

// Follows each name to what it must lead to: a gate's key to a unit on the same map, a fight's
// level to the tables, and a monster's model to a document.
void CheckNames(const Object& map, const StaticData& tables, Findings& findings) {
  const auto units = AllOf<CampaignUnit>(map);
  for (const auto& gate : AllOf<CampaignLockGate>(map)) {
    const bool hasKey = std::ranges::any_of(units, [&](const auto& unit) { return unit->id == gate->keyId; });
    Require(hasKey, *gate, fmt::format("needs the key '{}', which is not on the map", gate->keyId), findings);
  }
  for (const auto& fight : AllOf<CampaignUnitCombat>(map)) {
    Require(tables.CampaignData.GetData(fight->levelId), *fight,
            fmt::format("needs level {}, which does not exist", fight->levelId), findings);
  }
  for (const auto& monster : AllOf<CampaignMonster>(map)) {
    const std::string path = GameUtil::GetUnitPath(GameUtil::PATH_UNIT_CAMPAIGN_MODEL, monster->modelUnitId);
    Require(Documents::Find(path), *monster, fmt::format("needs the model {}", path), findings);
  }
}

// In the easy walk every unit and lever must be touched, and gates and units of the type
// UnitDestroyByCanon must be taken as well. Of the harder walk only the boss is demanded.
void CheckWays(const Object& map, Findings& findings) {
  const MapWalk easy(map, ChapterMode::Easy), harder(map, ChapterMode::Normal);
  for (const auto& unit : AllOf<CampaignUnit>(map)) {
    Require(easy.Touches(unit->Owner()), *unit, "cannot be reached", findings);
    if (unit.As<UnitDestroyByCanon>() || unit.As<CampaignLockGate>())
      Require(easy.Takes(*unit), *unit, "can never be cleared", findings);
  }
  for (const auto& lever : AllOf<RailwayTrigger>(map))
    Require(easy.Touches(lever->Owner()), *lever, "cannot be reached", findings);
  // Each piece that Loops returns is a fault in itself, so the condition is simply false.
  for (const PuzzleCore* piece : easy.Loops()) Require(false, *piece, "can keep a bullet flying for ever", findings);
  for (const auto& monster : AllOf<CampaignMonster>(map)) {
    if (monster->IsBoss()) Require(harder.Takes(*monster), *monster, "cannot be reached in the harder modes", findings);
  }
}

void CheckChapter(const ChapterData& chapter, const Object& map, Findings& findings) {
  const ChapterData summary = SummarizeChapter(chapter);
  // Both sides are written out by the same function, so one comparison covers the total and every
  // chest, and the finding can quote the values that the map gives.
  const auto thresholds = [](const ChapterData& data) {
    std::string text = fmt::format("totalProgress {} and progressRequire", data.totalProgress);
    for (const ChapterRewardData& chest : data.rewards) text += fmt::format(" {}", chest.progressRequire);
    return text;
  };
  findings.Require(thresholds(chapter) == thresholds(summary), chapter.Where(), "its map gives " + thresholds(summary));
  findings.Require(summary.totalProgress > 0, chapter.Where(), "its map has nothing that counts as progress");
  findings.Require(std::ranges::count_if(AllOf<CampaignMonster>(map), &CampaignMonster::IsBoss) == 1, chapter.Where(),
                   "its map needs exactly one boss");

  for (const ChapterMode mode : {ChapterMode::Easy, ChapterMode::Normal}) {
    const MapWalk walk(map, mode);
    const auto progress = std::ranges::count_if(
        AllOf<CampaignUnit>(map), [&](const auto& unit) { return unit->IsPushChapterProgress() && walk.Takes(*unit); });
    // More progress than the last chest needs is fine. With a total of 12, a mode in which only 11
    // counting units can be taken is reported.
    findings.Require(progress >= summary.totalProgress, chapter.Where(),
                     fmt::format("its last chest needs progress {}, but only {} can be reached in {}",
                                 summary.totalProgress, progress, ToString(mode)));
  }
}

}  // namespace

// Counts the mines, loot boxes and gifts on the chapter's map and lets a copy of the chapter work
// out its figures from them, so the chapter passed in stays unchanged. The scene must be one that
// can be built, which CheckChapterMaps has made sure of before it comes here.
ChapterData SummarizeChapter(const ChapterData& chapter) {
  const Object& map = *Assets::Template("Scenes/" + chapter.sceneName);
  ChapterMapContents contents{.mines = static_cast<int>(AllOf<CampaignMine>(map).size())};
  for (const auto& box : AllOf<CampaignLootBox>(map)) contents.lootBoxes.push_back(box->Contents());
  for (const auto& gift : AllOf<NpcAddReward>(map))
    contents.rewardCharacters.push_back({{gift->Cards(), gift->Currencies()}, gift->onlyShow});
  ChapterData summary = chapter;
  summary.Load(contents);
  return summary;
}

void CheckChapterMaps(Findings& findings) {
  const StaticData tables;
  // Shared by all the maps, because an id must be unique across the chapters and not just within
  // one.
  std::set<std::string> ids;
  std::map<int, std::string> scenes;
  for (const std::string& path : Documents::List("Scenes")) {
    const Ref<Object> map = MapOrNothing(path);
    if (!map) continue;
    const Node& settings = Documents::Find(path)->At(ChapterMap::kKey);
    const int number = ReadValue<ChapterMap>(settings).chapter;
    // For a number that is already taken, emplace changes nothing and returns the earlier entry,
    // whose path the finding then names.
    const auto [first, isFirst] = scenes.emplace(number, path);
    findings.Require(isFirst, settings.place,
                     fmt::format("{} is chapter {} too, and would share its fog", first->second, number));
    for (const auto& unit : AllOf<CampaignUnit>(*map))
      Require(ids.insert(unit->id).second, *unit, fmt::format("has the id '{}', which is taken", unit->id), findings);
    CheckNames(*map, tables, findings);
    CheckWays(*map, findings);
  }

  for (const ChapterData* chapter : tables.ChapterData.Data) {
    const std::string path = "Scenes/" + chapter->sceneName;
    // A map that could not be built was never entered in the scenes, so its chapter is reported
    // here. The same goes for a scene that claims another number, or one whose number an earlier
    // map took. Only a match goes on to CheckChapter, which builds the template without catching
    // errors.
    const bool hasMap = scenes[static_cast<int>(chapter->id)] == path;
    findings.Require(hasMap, chapter->Where(), fmt::format("{} is not a sound map of chapter {}", path, chapter->id));
    if (hasMap) CheckChapter(*chapter, *Assets::Template(path), findings);
  }
}
