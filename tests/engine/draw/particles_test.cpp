/*
 * Runs particle effects for set times and checks how many particles live, when an effect counts as
 * finished, and whether its particles move along with it. An effect plays on while particles are
 * alive, its own or its children's, even when it gives off no more.
 */
#include "engine/draw/particles.h"

#include "support/draw_test.h"

using testing::ElementsAre;
using ParticlesTest = DrawTest;

TEST_F(ParticlesTest, AnEffectEndsOnceWhenItsChildrenHavePlayedOut) {
  const auto effect =
      Spawn<Particles>(R"({Particles: {burst: 5, life: [0.2, 0.2], playOnEnable: false, destroyWhenDone: true},
      children: [{Particles: {rate: 20, duration: 0.5, life: [0.5, 0.5], playOnEnable: false}}]})");
  int stops = 0;
  effect->onStopped.Add(effect.Get(), [&] { ++stops; });
  Frames(5);
  EXPECT_FALSE(effect->IsPlaying());

  // This is a copy of the shared random source. Drawing the same bits from both at the end shows
  // that the effect took nothing from the shared one.
  RandomSource untouched = Random::Source();
  effect->Play();
  Frames();
  EXPECT_EQ(effect->Count(), 5u);
  // The five particles are gone after 0.2 seconds, but the child gives off until 0.5 and its last
  // ones live until about 1.0. The effect therefore still plays here and ends within the next 0.3
  // seconds.
  RunFor(0.8);
  EXPECT_EQ(effect->Count(), 0u);
  EXPECT_TRUE(effect->IsPlaying());
  RunFor(0.3);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(effect);
  EXPECT_EQ(Random::Source().Bits(), untouched.Bits());
}

TEST_F(ParticlesTest, ALoopRunsUntilStoppedAndStartsCleanWhenReused) {
  const auto smoke = Spawn<Particles>("{Particles: {rate: 10, loop: true, duration: 0.3}}");
  RunFor(3);
  EXPECT_NEAR(smoke->Count(), 10, 1);
  smoke->Owner().SetActive(false);
  smoke->Owner().SetActive(true);
  EXPECT_EQ(smoke->Count(), 0u);

  RunFor(0.5);
  // Stop ends the supply but leaves living particles to finish, so the effect plays a little
  // longer.
  smoke->Stop();
  EXPECT_TRUE(smoke->IsPlaying());
  RunFor(1.1);
  EXPECT_FALSE(smoke->IsPlaying());
}

TEST_F(ParticlesTest, InWorldSpaceTheyStayBehind) {
  for (const bool worldSpace : {false, true}) {
    const auto spark =
        Spawn<Particles>("{Particles: {sprite: Test/Block, burst: 1, life: [2, 2], speed: [100, 100], spread: 0}}");
    spark->worldSpace = worldSpace;
    RunFor(0.5);
    spark->Owner().SetPosition({0.3f, 0, 0});
    // After half a second at speed 100 the particle is 50 pixels up. The owner then moves 0.3
    // units, or 30 pixels: a local particle goes along to x 30, one in world space stays at x 0.
    EXPECT_THAT(Seen({{0, 50}, {30, 50}}), worldSpace ? ElementsAre(kWhite, kBlack) : ElementsAre(kBlack, kWhite));
    spark->Clear();
  }
}
