/*
 * Checks the battlefield's geometry, the battle clock and the squad formations. The fixture
 * registers the battle types before the base class prepares, then builds either map from a
 * template whose named children serve as its points. The maps compute their own positions from the
 * camera, so the expected numbers follow from its size of 4.5. The formation test needs no scene
 * and calls its function directly.
 */
#include "battle/battle_types.h"
#include "battle/field/game_maps.h"
#include "battle/spawning/formations.h"
#include "framework/events/event_dispatcher.h"
#include "support/data_test.h"

namespace {

class Field : public DataTest {
 protected:
  void Prepare() override {
    AddBattleTypes(Types::Get());
    DataTest::Prepare();
  }

  // Its points are laid out for a camera of size 4.5 at the origin.
  template <class Map>
  Map& MakeMap(const std::string& component) {
    // The camera has to exist before the map is set up, since the map is measured from it.
    Spawn("Camera: {size: 4.5}");
    Map& map = *Spawn<Map>(component + R"(
children: [{name: P0}, {name: P1}, {name: P2}, {name: P3}, {name: P4}, {name: A}, {name: B}, {name: C}, {name: Hero}, {name: Boss}])");
    map.AutoSetupMapPoint();
    map.Setup(MapSize::Large);
    return map;
  }
};

TEST_F(Field, TheVerticalMapIgnoresItsSizeAndNeverUsesItsMiddleLane) {
  const auto& map = MakeMap<GameMapVertical>(
      "GameMapVertical: {_monsterSpawnPoints: [P0, P1, P2, P3, P4], _edgeMapTop: A, _edgeMapBottom: B, "
      "_tfHeroSpawn: Hero, _tfBossSpawn: Boss}");
  // Twice the camera's 4.5, although Setup() was given Large. The lanes spawn at 4.75, a quarter
  // above the upper edge.
  EXPECT_EQ(map.SizeValue(), 9);
  EXPECT_EQ(map.HeroPos(), Vec3(0.01f, -2, 0));
  using enum PosSpawn;
  for (const auto& [lane, x] : {std::pair{TOP, 2}, {TOP_MID, 1}, {BOT_MID, -1}, {BOT, -2}}) {
    EXPECT_EQ(map.GetMonsterSpawnPos(lane), Vec3(x, 4.75f, 0));
  }
  // The set sorts and drops repeats, so the 100 draws must have hit all four outer lanes between
  // them, and x = 0 not once.
  std::set<float> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(map.GetMonsterSpawnPos(i % 2 ? MID : RANDOM).x);
  EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 1, 2));

  EXPECT_TRUE(map.CheckGateBetweenTwoPos({0, 1, 0}, {0, -1, 0}));
  EXPECT_FALSE(map.CheckGateBetweenTwoPos({-1, 0, 0}, {1, -1, 0}));
}

TEST_F(Field, TheHorizontalMapStretchesWithItsSize) {
  const auto& map = MakeMap<GameMap>(
      "GameMap: {monsterSpawnPoints: [P0, P1, P2, P3, P4], edgeMapR: A, edgeMapL: B, edgeMapB: C, "
      "tfHeroSpawn: Hero, tfBossSpawn: Boss}");
  // A width of 36 around a centre at x = 9 ends at 27, which is where the lanes spawn.
  EXPECT_EQ(map.SizeValue(), 36);
  EXPECT_EQ(map.CenterMapPos(), Vec3(9, 0, 0));
  using enum PosSpawn;
  for (float y = 1.5f; const PosSpawn lane : {TOP, TOP_MID, MID, BOT_MID, BOT}) {
    EXPECT_EQ(map.GetMonsterSpawnPos(lane), Vec3(27, y--, 0));
  }
  EXPECT_TRUE(map.CheckGateBetweenTwoPos({8, 5, 0}, {10, 5, 0}));
}

// The timer appears after 61.5 s and reports seconds 1, 2 and 3 in its first three frames, not one
// jump to 61. The minute is announced just once.
TEST_F(Field, ATimerThatStartsLateCatchesUpOneTickAFrame) {
  RunFor(61.5);
  struct Ear {
    void Second(int count) { seconds.push_back(count); }
    void Minute(int count) { minutes.push_back(count); }
    std::vector<int> seconds, minutes;
  } ear;
  Subscriptions subscriptions;
  subscriptions.Add(EventID::HOME_ON_A_SECONDS_PASS, {&ear, &Ear::Second});
  subscriptions.Add(EventID::HOME_ON_A_MIN_PASS, {&ear, &Ear::Minute});
  Spawn("GameTimer: {}");
  Frames(3);
  subscriptions.Clear();
  EXPECT_THAT(ear.seconds, testing::ElementsAre(1, 2, 3));
  EXPECT_THAT(ear.minutes, testing::ElementsAre(1));
}

TEST(Formations, SizeCapsASquadAndTheSideTurnsItsRows) {
  using GameExtentions::GetTeamPosition;
  using enum UnitSize;
  for (const auto& [size, cap] : {std::pair{Mini, 9}, {Medium, 9}, {Large, 2}, {Giant, 1}}) {
    EXPECT_EQ(std::ssize(GetTeamPosition({}, false, size)), cap);
  }
  // The fourth place is 0.75 below the centre for one side and 0.75 above it for the other, with
  // the same x.
  EXPECT_EQ(GetTeamPosition({2, 8}, false, Medium)[3], Vec2(2.01f, 7.25f));
  EXPECT_EQ(GetTeamPosition({2, 8}, true, Medium)[3], Vec2(2.01f, 8.75f));
}

}  // namespace
