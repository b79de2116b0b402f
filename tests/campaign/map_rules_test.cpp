/*
 * Builds one small chapter map per case from a grid and a list of objects, runs the content checks
 * on it and looks for the complaint the case expects. Prepare writes the case into a scene
 * document, and for some cases a chapter document, before the base fixture prepares the game.
 * Complaints then gathers the findings of the scene's own parts and of the check over chapter
 * maps, and the single test compares them with the case. Another rule is covered by adding a row
 * to kCases.
 */
#include "campaign/map/map_rules.h"

#include "battle/battle_types.h"
#include "campaign/campaign_types.h"
#include "engine/content/assets.h"
#include "lobby/lobby_types.h"
#include "support/data_test.h"

namespace {

struct Case {
  const char* name;
  // Rows are parted by a backslash and an n, doubled in C++, because the text lands inside a
  // double-quoted YAML string and YAML makes the line break.
  const char* grid;
  const char* objects;
  // Empty for a sound map.
  const char* complaint;
  // Makes it a chapter with so much progress; its chests ask for 1, 2 and 2.
  int totalProgress = 0;
};

class MapRules : public DataTest, public testing::WithParamInterface<Case> {
 protected:
  void Prepare() override {
    for (const auto add : {AddBattleTypes, AddLobbyTypes, AddCampaignTypes}) add(Types::Get());
    const Case& map = GetParam();
    Documents::Provide("Scenes/Own.yaml", fmt::format(R"(
use: Prefabs/Map/Chapter
ChapterMap: {{chapter: 99, theme: Meadow, grid: "{}", objects: {{{}}}}})",
                                                      map.grid, map.objects));
    // With 0 no chapter document is provided here, so the case is about the map alone.
    if (map.totalProgress > 0) {
      Documents::Provide("Data/ScripableObject/Campaign/Chapter/Own.yaml", fmt::format(R"(
ChapterData: {{id: 99, sceneName: Own, totalProgress: {},
              rewards: [{{progressRequire: 1}}, {{progressRequire: 2}}, {{progressRequire: 2}}]}})",
                                                                                       map.totalProgress));
    }
    // The base runs last, so the types and documents of the case are already in place when it
    // prepares.
    DataTest::Prepare();
  }

  static std::vector<std::string> Complaints() {
    Findings findings;
    // A ContentError ends the walk over the parts, but it is kept as a finding and the check over
    // chapter maps still runs.
    try {
      for (const auto& part : Assets::Template("Scenes/Own")->GetAllInChildren<Component>(Inactive::Include))
        part->Check(findings);
    } catch (const ContentError& error) {
      findings.Add(error);
    }
    CheckChapterMaps(findings);
    return {findings.Lines().begin(), findings.Lines().end()};
  }
};

TEST_P(MapRules, SayWhatIsWrong) {
  // A sound map must give no finding at all. A faulty one needs just one finding with the expected
  // words, so further complaints about the same map do not fail its case.
  if (*GetParam().complaint) {
    EXPECT_THAT(Complaints(), testing::Contains(testing::HasSubstr(GetParam().complaint)));
  } else {
    EXPECT_THAT(Complaints(), testing::IsEmpty());
  }
}

// clang-format off
const Case kCases[] = {
  {"Sound", "k.@.1.G.B.s.s", "k: {is: Key}, 1: {is: Monster}, G: {is: Gate, key: k}, B: {is: Boss}, s: {is: Sack}", "", 2},
  {"RaggedGrid", "@..\\n..", "", "this row has 2 cells"},
  {"UnknownMark", "@.x", "", "'x' is not among the objects"},
  {"MisspeltField", "@.s", "s: {is: Sack, curency: {GOLD: 1}}", "unknown component 'curency'"},
  {"GuardInTheOpen", ".....\\n.....\\n..1..\\n.....\\n@....", "1: {is: Monster}", "a guard needs a passage"},
  {"IdOfAnotherMap", "@.s", "s: {is: Sack, id: campaign-1-a}", "which is taken"},
  {"NoSuchKey", "@.G", "G: {is: Gate, key: k}", "which is not on the map"},
  {"NoSuchLevel", "@.1", "1: {is: Monster, levelId: 4040}", "needs level 4040"},
  {"NoSuchModel", "@.1", "1: {is: Monster, modelUnitId: None}", "needs the model"},
  {"SilentLoot", "@.s", "s: {is: Sack, isShowToast: false}", "no way to show its reward"},
  {"NoSuchSlot", "x.@.y.r.r", "x: {is: LeverLeft}, y: {is: LeverRight}, r: {is: Railway, curSlot: 2, "
   "triggerNegative: x, triggerPositive: y, carries: {is: Mirror}}", "has no slot 2"},
  {"WalledOff", "@.#.s", "s: {is: Sack}", "'s' cannot be reached"},
  {"KeyBehindItsGate", "@.G.k", "G: {is: Gate, key: k}, k: {is: Key}", "'G' can never be cleared"},
  {"WrongBullet", "C.@.T", "C: {is: CannonRight}, T: {is: Bramble}", "'T' can never be cleared"},
  {"EndlessFlight", "C.@.a..b\\n........", "C: {is: CannonRight}, a: {is: Mirror, direct: Right}, "
   "b: {is: Mirror, direct: Left}", "flying for ever"},
  {"BossBehindAPuzzle", "C.@.O.B", "C: {is: CannonRight}, O: {is: Boulder}, B: {is: Boss}", "in the harder modes"},
  {"BossBehindAnActivityKey", "n.@.G.B", "n: {is: GivingScout}, G: {is: Gate, key: n}, B: {is: Boss}",
   "in the harder modes"},
  {"StaleThresholds", "s.s.s.@.B", "s: {is: Sack}, B: {is: Boss}", "totalProgress 3 and progressRequire 1 2 3", 2},
  {"ChestThatNeedsAMine", "M..s.@.B", "M: {is: GoldMine}, s: {is: Sack}, B: {is: Boss}",
   "only 1 can be reached in Normal", 2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, MapRules, testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

}  // namespace
