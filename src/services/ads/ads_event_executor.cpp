#include "services/ads/ads_event_executor.h"

#include <atomic>
#include <mutex>

#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace Zelkor::Mediation {
namespace {

struct QueuedAction {
  Ref<const Entity> receiver;
  Action action;
};

// Shared between threads, so it cannot be PerRun. Whatever an earlier run left in it has lost its receiver.
std::mutex queueLock;
std::vector<QueuedAction> adEventsQueue;
std::atomic<bool> adEventsQueueEmpty = true;

struct ExecutorState {
  Ref<AdsEventExecutor> instance;
  std::vector<std::shared_ptr<DelayTask>> tasks;
};

ExecutorState& State() { return PerRun<ExecutorState>(); }

}  // namespace

void AdsEventExecutor::Initialize() {
  if (!IsActive()) State().instance = &Object::Create("AdsMainThreadExecuter").Add<AdsEventExecutor>();
}

bool AdsEventExecutor::IsActive() { return static_cast<bool>(State().instance); }

void AdsEventExecutor::ExecuteInUpdate(Ref<const Entity> receiver, Action action) {
  const std::scoped_lock lock(queueLock);
  adEventsQueue.push_back({receiver, std::move(action)});
  adEventsQueueEmpty = false;
}

void AdsEventExecutor::InvokeInUpdate(Ref<const Entity> receiver, const Signal<>& event) {
  ExecuteInUpdate(receiver, std::cref(event));
}

void AdsEventExecutor::AddTask(std::shared_ptr<DelayTask> task) {
  auto& tasks = State().tasks;
  if (std::ranges::find(tasks, task) == tasks.end()) tasks.push_back(std::move(task));
}

void AdsEventExecutor::Remove(const std::shared_ptr<DelayTask>& task) { std::erase(State().tasks, task); }

void AdsEventExecutor::OnCreate() { Owner().KeepAcrossScenes(); }

void AdsEventExecutor::OnDisable() {
  if (State().instance == this) State().instance = nullptr;
}

void AdsEventExecutor::OnFixedUpdate() {
  const auto& tasks = State().tasks;
  // By index and through a copy, because a completion may add and remove tasks, its own included.
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (const auto task = tasks[i]) task->Update(Time::kFixedStep);
  }
}

void AdsEventExecutor::OnUpdate() {
  if (adEventsQueueEmpty) return;
  std::vector<QueuedAction> batch;
  {
    const std::scoped_lock lock(queueLock);
    batch.swap(adEventsQueue);
    adEventsQueueEmpty = true;
  }
  // Each is guarded alone: one further on may be paying a reward.
  for (const auto& [receiver, action] : batch) {
    if (receiver) Guarded(receiver.Get(), action);
  }
}

}  // namespace Zelkor::Mediation
