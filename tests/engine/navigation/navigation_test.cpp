/*
 * Checks agents that find their way over a NavGround, round obstacles and past one another. A test
 * lays out the ground, gives agents a destination and runs frames until the path is used up or a
 * set time has passed. Walk does this for one agent and adds up the length of its steps, so
 * detours and overshoot show in the sum. Positions are compared with IsAt, which allows 0.05.
 */
#include <fmt/core.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_ground.h"
#include "engine/navigation/nav_obstacle.h"
#include "support/engine_test.h"

namespace {

MATCHER_P2(IsAt, x, y, "") {
  const Vec2 position = arg->Position();
  *result_listener << "it is at " << position.x << ", " << position.y;
  return glm::distance(position, Vec2(x, y)) < 0.05f;
}

class NavigationTest : public EngineTest {
 protected:
  void Field() { Spawn("NavGround: {size: [10, 16]}"); }

  Ref<NavAgent> Agent(float x, float y, std::string_view settings = "speed: 3") {
    return Spawn<NavAgent>(fmt::format("{{position: [{}, {}], NavAgent: {{{}}}}}", x, y, settings));
  }

  // Returns how far it walked.
  float Walk(const Ref<NavAgent>& agent, float x, float y, double frameSeconds = 0.02) {
    agent->SetDestination({x, y, 0});
    float walked = 0;
    // The cap on frames turns an agent that never arrives into a failure below instead of a hang.
    for (int frame = 0; frame < 20000 && agent->HasPath(); ++frame) {
      const Vec3 before = agent->Position();
      engine->Frame(frameSeconds, {});
      walked += glm::distance(before, agent->Position());
    }
    EXPECT_FALSE(agent->HasPath());
    return walked;
  }
};

TEST_F(NavigationTest, WalksStraightAtItsSpeedAndDoesNotOvershoot) {
  Field();
  const auto agent = Agent(0, -5);
  agent->SetDestination({0, 5, 0});
  Frames(50);
  EXPECT_NEAR(agent->Velocity().y, 3, 1e-3);
  EXPECT_NEAR(agent->RemainingDistance(), 5 - agent->Position().y, 1e-3);
  agent->SetDestination(agent->Position());
  EXPECT_EQ(agent->Velocity(), Vec3(0));

  Walk(agent, 0, 5);
  EXPECT_NEAR(Walk(agent, 0, -5), 10, 0.05f);
  // A frame of 0.1 s is a step of 0.3; going past the goal and back would add to the 10.
  EXPECT_NEAR(Walk(agent, 0, 5, 0.1), 10, 0.05f);
  Walk(agent, 50, 2);
  EXPECT_THAT(agent, IsAt(5, 2));
  agent->stoppingDistance = 1;
  EXPECT_NEAR(Walk(agent, 0, 2), 4, 0.1f);
}

TEST_F(NavigationTest, GoesRoundAnObstacleThatAppearsOnItsWay) {
  Field();
  const auto agent = Agent(0.5f, -4);
  agent->SetDestination({0.5f, 4, 0});
  Frames(5);
  Spawn("NavObstacle: {size: [4, 2]}");
  Frames();
  // The right corners make the shorter way: about 3.35 + 2 + 3.35 = 8.7 from the start, against
  // 9.8 by the left, less what the first frames have walked.
  EXPECT_EQ(agent->NextCorner(), Vec3(2, -1, 0));
  const float remaining = agent->RemainingDistance();
  EXPECT_NEAR(remaining, 8.6f, 0.15f);
  EXPECT_NEAR(Walk(agent, 0.5f, 4), remaining, 0.2f);
  EXPECT_THAT(agent, IsAt(0.5f, 4));
  // Aimed at its middle, it stops at the near side.
  Walk(agent, 0, 0);
  EXPECT_THAT(agent, IsAt(0, 1));
}

TEST_F(NavigationTest, AGateBarsACorridorFarFromTheOriginUntilItIsGone) {
  // The first row is the top one and the position is the bottom left corner, so the corridor is x
  // 1001 to 1002.
  Spawn("{position: [1000, -2000], NavGround: {rows: ['...', '#.#', '#.#', '#..']}}");
  const std::function<void(NavObstacle&)> openings[] = {
      [](NavObstacle& gate) { gate.SetEnabled(false); }, [](NavObstacle& gate) { gate.Owner().SetActive(false); },
      [](NavObstacle& gate) { gate.Owner().SetPosition({}); }, [](NavObstacle& gate) { gate.Owner().Destroy(); }};
  for (const auto& open : openings) {
    const auto gate = Spawn<NavObstacle>("{position: [1001.5, -1997.5], NavObstacle: {radius: 0.4}}");
    const auto agent = Agent(1002.5f, -1999.5f);
    Walk(agent, 1001.5f, -1996.5f);
    // The whole cell of the gate is barred, from -1998 up, not just its circle, which begins at
    // -1997.9.
    EXPECT_THAT(agent, IsAt(1001.5f, -1998));
    open(*gate);
    Frames();
    Walk(agent, 1000.5f, -1996.5f);
    EXPECT_THAT(agent, IsAt(1000.5f, -1996.5f));
    agent->Owner().Destroy();
  }
}

TEST_F(NavigationTest, FindsTheEndOfAMazeLongerThanOnePath) {
  const auto ground = Spawn<NavGround>("NavGround: {enabled: false}");
  for (int lane = 0; lane < 30; ++lane) {
    // Walls open at the left and the right by turns, so the way crosses all 30 lanes, some 1200
    // units. At speed 6 that is 200 s, or 10000 frames, half of what Walk allows.
    ground->rows.push_back(lane % 2 ? std::string(39, '#') + '.' : ".");
    ground->rows.emplace_back(40, '.');
  }
  ground->SetEnabled(true);
  const auto agent = Agent(0.5f, 0.5f, "speed: 6, acceleration: 60");
  Walk(agent, 0.5f, 59.5f);
  EXPECT_THAT(agent, IsAt(0.5f, 59.5f));
}

TEST_F(NavigationTest, LeavesTheObjectAloneWhileOffAndCarriesOnFromWhereItIsPut) {
  Field();
  const auto agent = Agent(0, 0);
  agent->SetDestination({4, 0, 0});
  Frames(5);
  agent->SetEnabled(false);
  agent->Owner().SetPosition({-7, 3, 0});
  agent->SetDestination({0, 0, 0});
  Frames(5);
  agent->SetEnabled(true);
  Frames(5);
  // The destination set while it was off is not taken up later, and a place outside the field is
  // left as it is.
  EXPECT_THAT(agent, IsAt(-7, 3));

  agent->SetDestination({0, 3, 0});
  Frames(10);
  EXPECT_THAT(agent, IsAt(-6.4f, 3));
  agent->Owner().SetPosition({0, 4, 0});
  EXPECT_LT(Walk(agent, 0, 3), 2);
  EXPECT_THAT(agent, IsAt(0, 3));
}

TEST_F(NavigationTest, GivesWayByPriorityAndAvoidance) {
  Field();
  const auto stander = Agent(0.02f, 0, "radius: 0.3");
  for (const auto& [settings, swerves] :
       {std::pair{"priority: 50", true}, {"priority: 10", false}, {"avoidance: false", false}}) {
    const auto agent = Agent(0, -2, settings);
    float nearest = kInfinity;
    for (agent->SetDestination({0, 2, 0}); agent->HasPath() && Time::Now() < 60; Frames()) {
      nearest = std::min(nearest, glm::distance(agent->Position(), stander->Position()));
    }
    // The stander is 0.02 off the line, so a walker that keeps straight on comes far nearer than
    // 0.3.
    EXPECT_EQ(nearest > 0.3f, swerves) << settings << ": " << nearest;
    EXPECT_THAT(agent, IsAt(0, 2));
    agent->Owner().Destroy();
  }
}

// Eleven agents 0.3 apart span the ground's whole width of 3, so there is no way round them. The
// goals lie in ten rows from 7 down to 3.4, all beyond the rank.
TEST_F(NavigationTest, AGrowingArmyGetsPastARankThatStandsItsGround) {
  Spawn("NavGround: {size: [3, 16]}");
  std::vector<Ref<NavAgent>> rank, army;
  for (int i = 0; i <= 10; ++i) rank.push_back(Agent(-1.5f + 0.3f * i, 0));
  for (int i = 0; i < 60; ++i) {
    army.push_back(Agent(-1 + 0.4f * (i % 6), -3, "speed: 1"));
    army.back()->SetDestination({-1 + 0.4f * (i % 6), 7 - 0.4f * (i / 6), 0});
    Frames(3);
  }
  RunFor(20);
  for (const auto& agent : army) EXPECT_GT(agent->Position().y, 2);
  for (int i = 0; i <= 10; ++i) EXPECT_THAT(rank[i], IsAt(-1.5f + 0.3f * i, 0));
}

}  // namespace
