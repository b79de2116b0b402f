/*
 * Plays the shipped puzzles of chapters 2 to 6 with real touches, one test case for each Solution.
 * A case visits the map with its twelve pieces recorded as collected, splits the move string at
 * whitespace and touches the marks in order. A word with "!" touches nothing and checks the shot
 * before it. At the end the bot must be able to walk to the mark Z.
 */
#include <sstream>

#include "campaign/pickups/gates.h"
#include "campaign/puzzles/canon.h"
#include "support/map_test.h"

namespace {

// `moves` are the marks to touch, in order. "!O" follows the shot that must clear O, and no earlier shot may.
struct Solution {
  int chapter;
  std::string moves;
};

void PrintTo(const Solution& solution, std::ostream* out) { *out << "Chapter" << solution.chapter; }

class ChapterPuzzles : public MapTest, public testing::WithParamInterface<Solution> {};

// check-content solves the maps on paper. Here real bullets fly, and a real hero has to reach each piece.
TEST_P(ChapterPuzzles, AreSolvedWithRealTapsAndTheWayToTheEndGateIsOpen) {
  const int chapter = GetParam().chapter;
  Visit(fmt::format("Campaign_Chapter_{}", chapter), [&] {
    DynamicValue::Get().SelectedChapterId = chapter;
    for (const char monster : std::string_view("1234567890XB"))
      Records().BOCampaignProgress.CollectObjectInMap(chapter, fmt::format("campaign-{}-{}", chapter, monster), false);
  });

  std::istringstream line(GetParam().moves);
  const std::vector<std::string> moves(std::istream_iterator<std::string>(line), {});
  for (size_t i = 0; i < moves.size(); ++i) {
    const std::string& move = moves[i];
    SCOPED_TRACE(fmt::format("move {}: {}", i, move));
    if (move.starts_with('!')) {
      ASSERT_TRUE(IsTaken(move.substr(1)));
      continue;
    }
    // Looks one word ahead: in "D !R", R must still stand before D is touched, and the next round
    // asserts that it is taken.
    if (i + 1 < moves.size() && moves[i + 1].starts_with('!')) {
      ASSERT_FALSE(IsTaken(moves[i + 1].substr(1)));
    }
    bot.Touch(move);
    if (MapBot::Find(move)->Get<CampaignLockGate>()) Answer("btnOK");
    RunFor(0.7);
    // The next check reads the result of this shot, so no bullet may still be flying.
    ASSERT_TRUE(WaitUntil([] { return !FindFirst<BulletCanon>(); }));
    bot.Settle();
  }
  EXPECT_TRUE(bot.CanReach(*MapBot::Find("Z")));
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ChapterPuzzles,
    testing::Values(Solution{2, "S D a D !R c C !O r Q/Second m Q/First C !O-2 l e P/First K P/Second G"},
                    Solution{3, "S D !R c C a C !O m C !T r Q/First n Q/Second e G"},
                    Solution{4, "D !W c p C !L m C !I r Q/First n Q/Second e K G"},
                    Solution{5, "S U/Piece W p W U/Piece !R c Q/First n Q/Second C w/Piece x C !O y e y C !T r K G"},
                    Solution{6, "S D a b D !R c d m D !I K Q/First n Q/Second C !L V C !T y C !O r J G H e v"}));

}  // namespace
