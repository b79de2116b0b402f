/*
 * Tests the queue that brings actions from any thread to the frame loop, the delay tasks it runs,
 * and the singleton bases beside it. Actions carry a receiver and run in a later frame; each one
 * adds a letter to ran, so the string shows both order and count. The singleton tests read the log
 * to see which hooks ran.
 */
#include "engine/content/scenes.h"
#include "services/ads/ads_event_executor.h"
#include "services/ads/singletons.h"
#include "services_test.h"

namespace Zelkor::Mediation {
namespace {

class ExecutorTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    AdsEventExecutor::Initialize();
    host = &Scenes::RunHost();
  }

  Action Note(char letter) {
    return [this, letter] { ran += letter; };
  }

  Ref<const Entity> host;
  std::string ran;
};

TEST_F(ExecutorTest, ActionsFromAnyThreadRunInOrderOneBatchAFrame) {
  AdsEventExecutor::Initialize();
  engine->LoadScene("Elsewhere");
  EXPECT_EQ(FindAll<AdsEventExecutor>().size(), 1u);
  std::jthread([&] {
    AdsEventExecutor::ExecuteInUpdate(host, Note('a'));
    // This action queues another while its own batch is running. The new one waits for the next
    // frame, so the first frame gives "ab" and the second adds "c".
    AdsEventExecutor::ExecuteInUpdate(host, [&] { AdsEventExecutor::ExecuteInUpdate(host, Note('c')); });
    AdsEventExecutor::ExecuteInUpdate(host, Note('b'));
  }).join();
  Frames();
  EXPECT_EQ(ran, "ab");
  Frames();
  EXPECT_EQ(ran, "abc");
}

TEST_F(ExecutorTest, AnActionThatThrowsOrHasLostItsReceiverDoesNotStopItsBatch) {
  Object& shortLived = Object::Create("ShortLived");
  const Ref<const Entity> gone = &shortLived;
  shortLived.Destroy();
  Frames();
  AdsEventExecutor::ExecuteInUpdate(host, [] { throw std::runtime_error("broken"); });
  // The receiver was destroyed before the action was queued, so the action is skipped without an
  // error.
  AdsEventExecutor::ExecuteInUpdate(gone, Note('x'));
  AdsEventExecutor::ExecuteInUpdate(host, Note('a'));
  Frames();
  EXPECT_EQ(ran, "a");
  EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(ExecutorTest, ATaskCompletesOneStepAfterItsTimeIsUsedUp) {
  const auto task = std::make_shared<DelayTask>(0.05f, Note('a'));
  task->Start();
  AdsEventExecutor::AddTask(task);
  // Adding the same task twice must not make it run twice as fast or complete twice.
  AdsEventExecutor::AddTask(task);
  Frames(2);
  task->Pause();
  Frames(10);
  // The ten paused frames do not count. Two frames before the pause and one after it leave the
  // task unfinished, and the fourth completes it.
  task->Resume();
  Frames();
  EXPECT_EQ(ran, "");
  Frames();
  EXPECT_EQ(ran, "a");

  task->Start();
  task->Stop(false);
  Frames(10);
  EXPECT_EQ(ran, "a");
  // Stop(true) runs the action at once, even on a task that is already stopped; Stop(false) ends
  // it without the action.
  task->Stop(true);
  EXPECT_EQ(ran, "aa");
}

struct Free : SingletonFreeAlive<Free> {
  void OnAwake() override { Log::Info("awake"); }
};
struct Bound : SingletonBindAlive<Bound> {};
struct Copied : SingletonResourceAlive<Copied> {};
struct Plain : Singleton<Plain> {
  void OnDispose() override { Log::Info("disposed"); }
};

TEST_F(ServicesTest, AFreeSingletonIsMadeOnceAndSurvivesItsDuplicate) {
  const Ref<Free> first = Free::Instance();
  const Ref<Free> second = &Object::Create("Second").Add<Free>();
  Frames();
  engine->LoadScene("Elsewhere");
  // The duplicate is destroyed without running its OnAwake, so "awake" is logged once.
  EXPECT_FALSE(second);
  EXPECT_TRUE(Free::HasInstance());
  EXPECT_EQ(Free::Instance(), first);
  EXPECT_EQ(Logged("awake"), 1);
  EXPECT_EQ(Logged("is initialized multiple times"), 1);
}

TEST_F(ServicesTest, TheOtherSingletonsAreBoundCopiedOrPlain) {
  Types::Get().Add<Bound, Copied>();
  EXPECT_FALSE(Bound::Instance());
  const auto asleep = Spawn<Bound>("{name: Asleep, active: false, Bound: {}}");
  // An inactive object is found as well.
  EXPECT_EQ(Bound::Instance(), asleep);

  Documents::Provide("Prefabs/Copied/Copied.yaml", "Copied: {}");
  EXPECT_TRUE(Copied::Instance()->Owner().IsPersistent());

  Plain::Instance().Dispose();
  EXPECT_FALSE(Plain::Initialized());
  EXPECT_EQ(Logged("disposed"), 1);
}

}  // namespace
}  // namespace Zelkor::Mediation
