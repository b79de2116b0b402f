/*
 * Tests two ways of keeping objects for reuse: a pool that hands out released elements again, and
 * an injector that keeps one instance for each bound type until the engine restarts.
 */
#include "engine/core/injector.h"
#include "engine/core/object_pool.h"
#include "support/engine_test.h"

namespace {

using PoolTest = EngineTest;
using InjectorTest = EngineTest;

TEST_F(PoolTest, ReusesTheLatestLivingElementAndDestroysTheSurplus) {
  ObjectPool<Object> pool({.create = [] { return &Object::Create("Cloud"); },
                           .onTake = [](Object& cloud) { cloud.SetActive(true); },
                           .onRelease = [](Object& cloud) { cloud.SetActive(false); },
                           .onDestroy = [](Object& cloud) { cloud.Destroy(); },
                           .maxSize = 3});
  // One more than maxSize. Releasing them in order keeps the first three and destroys clouds[3];
  // clouds[2] is then destroyed from outside, so Take has to pass over it and return clouds[1].
  const std::vector clouds{pool.Take(), pool.Take(), pool.Take(), pool.Take()};
  for (const auto& cloud : clouds) pool.Release(cloud);
  EXPECT_THROW(pool.Release(clouds[0]), std::logic_error);
  clouds[2]->Destroy();
  Frames();
  EXPECT_FALSE(clouds[3]);
  EXPECT_EQ(pool.Take(), clouds[1]);
  EXPECT_TRUE(clouds[1]->IsActive());
  EXPECT_FALSE(clouds[0]->IsActive());
}

struct ICounter {
  int count = 0;
};
struct Counter : ICounter {};

TEST_F(InjectorTest, AnInstanceLastsForTheRunEvenWhenBoundAgain) {
  for (int install = 1; install <= 2; ++install) {
    Injector::Bind<ICounter, Counter>();
    // The count reaches 2 in the second round because binding again keeps the instance from the
    // first; a new one would start from 0.
    EXPECT_EQ(++Injector::Resolve<ICounter>().count, install);
  }
  Restart();
  EXPECT_THROW(Injector::Resolve<ICounter>(), std::logic_error);
}

}  // namespace
