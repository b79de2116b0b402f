/*
 * Covers the framework's smaller components, one test each: the singleton lookup, the analytics
 * facade, element pools, camera shake, sound volume, the progress circle and swipes. Most tests
 * spawn a component from scene text, call it as the game would, let time pass and then look at the
 * objects it changed.
 */
#include "framework/core/game_analytics.h"
#include "framework/pools/pool_manager.h"
#include "framework/screen/circle_progress.h"
#include "framework/screen/swipe_detector.h"
#include "framework/shake/trauma_inducer.h"
#include "framework/sound/sound_controller.h"
#include "support/framework_test.h"

namespace {

using ComponentsTest = FrameworkTest;

TEST_F(ComponentsTest, ASingletonIsMadeWhenNoActiveOneIsFound) {
  const auto inactive = Spawn<PoolManager>("{active: false, PoolManager: {}}");
  PoolManager& made = PoolManager::Instance();
  EXPECT_NE(inactive, &made);
  EXPECT_EQ(made.Owner().name, "PoolManager");
  EXPECT_EQ(&PoolManager::Instance(), &made);
  made.Owner().Destroy();
  Frames();
  // Asking Exists must not make a new one, unlike Instance.
  EXPECT_FALSE(PoolManager::Exists());
}

TEST_F(ComponentsTest, AFacadeFallsBackOnItsDefault) {
  struct Recorder : IAnalytics {
    void Report(const std::string& message) override { last = message; }
    std::string last;
  };
  const auto recorder = std::make_shared<Recorder>();
  GameAnalytics::SetHandler(recorder);
  GameAnalytics::Report("first");
  // Null brings back the default handler, which writes the message to the log along with a notice
  // that no handler is set.
  GameAnalytics::SetHandler(nullptr);
  GameAnalytics::Report("second");
  EXPECT_EQ(recorder->last, "first");
  EXPECT_EQ(Logged("<color=yellow>GameAnalytics does not have any handler"), 1);
  EXPECT_EQ(Logged("second"), 1);
}

TEST_F(ComponentsTest, APoolReusesWhatComesBackUpToItsSize) {
  const auto pools = Spawn<PoolManager>(R"(
PoolManager: {}
children:
  - ElementPoolBase: {poolName: Puffs, maxPoolSize: 1, elementTemplate: Puff}
  - {name: Puff, active: false, ElementBase: {}}
)");
  // The size of 1 limits what the pool keeps, not what it lends, so both are handed out. The first
  // to return fills the pool, returning it again throws, and the second finds no room and is
  // destroyed.
  const auto first = pools->Rent("Puffs"), second = pools->Rent("Puffs");
  first->Owner().Get<Pelmo::Pool::ReturnToPool>()->Release();
  EXPECT_THROW(pools->Release("Puffs", first), std::logic_error);
  pools->Release("Puffs", second);
  Frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(pools->Rent("Puffs"), first);
  EXPECT_TRUE(first->Owner().IsActive());
  EXPECT_FALSE(pools->Rent("Nothing"));
}

TEST_F(ComponentsTest, AShakeFadesAndLeavesOtherMovementAlone) {
  Object& camera = Spawn("{StressReceiver: {}, TraumaInducer: {stress: 0.7}}");
  camera.Get<TraumaInducer>()->InduceStress();
  camera.Get<TraumaInducer>()->InduceStress();
  RunFor(0.1);
  EXPECT_GT(glm::length(camera.localPosition), 0.01f);
  // Moved in the middle of the shake. At the end exactly these 3 units must remain, so the shake
  // may take back its own offset but not restore a remembered position.
  camera.localPosition.x += 3;
  RunFor(1);
  EXPECT_NEAR(glm::distance(camera.localPosition, Vec3(3, 0, 0)) + glm::length(camera.localAngles), 0, 1e-4);
}

TEST_F(ComponentsTest, AVolumeReachesEverySourceAndSurvivesARestart) {
  const char* service =
      "{SoundController: {asSounds: [., B]}, AudioSource: {}, children: [{name: B, AudioSource: {}}]}";
  Spawn<SoundController>(service)->ChangeSoundVolume(0);
  Restart();
  const auto sound = Spawn<SoundController>(service);
  EXPECT_FALSE(sound->EnableSound());
  EXPECT_TRUE(sound->EnableMusic());
  sound->PlaySound(AudioClip::Find("Audio/Sfx/Reward"));
  // B is the second source, so reading its volume shows that the stored 0 reached more than the
  // controller's own.
  EXPECT_EQ(sound->GetAudioSource()->Owner().name, "B");
  EXPECT_EQ(sound->GetAudioSource()->Volume(), 0);
}

TEST_F(ComponentsTest, AProgressCircleFlipsThroughItsFramesAndHides) {
  Object& ring = Spawn(R"(
SpriteRendererCircleProgress: {_renderer: Ring, sprites: [Art/UI/Ring, Art/UI/Circle]}
children: [{name: Ring, SpriteRenderer: {}}]
)");
  const auto renderer = ring.GetInChildren<SpriteRenderer>();
  ring.Get<IProgress>()->StartProgress(2);
  // Two sprites share 2 seconds, one second each: 0.98 is just before the change and 1.98 just
  // before the end.
  RunFor(0.98);
  EXPECT_EQ(renderer->sprite->Name(), "Ring");
  RunFor(1);
  EXPECT_EQ(renderer->sprite->Name(), "Circle");
  Frames();
  EXPECT_FALSE(renderer->IsLive());
}

TEST_F(ComponentsTest, OnlyAMovePastTheThresholdIsASwipe) {
  struct Swiped : Component, ICanSwipe {
    void SwipeUp() override { seen += 'U'; }
    void SwipeDown() override { seen += 'D'; }
    void SwipeLeft() override { seen += 'L'; }
    void SwipeRight() override { seen += 'R'; }
    std::string seen;
  };
  const auto detector = Spawn<SwipeDetector>("SwipeDetector: {}");
  Swiped& swiped = detector->Owner().Add<Swiped>();
  detector->Init(&swiped);
  // The longer axis gives the direction: (5, 30) is up and (-30, 5) is left. The 15 of the second
  // move stays under the threshold and adds nothing.
  for (const Vec2 move : {Vec2(5, 30), Vec2(15, 0), Vec2(-30, 5)}) {
    Input::QueueDown({100, 100});
    Frames();
    Input::QueueUp(Vec2(100) + move);
    Frames();
  }
  EXPECT_EQ(swiped.seen, "UL");
}

}  // namespace
