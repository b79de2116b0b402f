#pragma once

#include <memory>

#include "engine/core/component.h"
#include "services/ads/delay_task.h"

namespace Zelkor::Mediation {

// Brings the ad provider's answers onto the main loop, and counts down the waits before loads, whatever the scene.
class AdsEventExecutor : public Component {
 public:
  // Makes the run's executor, unless there is one.
  static void Initialize();
  static bool IsActive();

  // Queues the action for the next frame; it is skipped if its receiver is gone by then. These two are the only
  // calls that other threads may make, with a copy of a Ref that was made on the main loop.
  static void ExecuteInUpdate(Ref<const Entity> receiver, Action action);
  // The event must last as long as the receiver.
  static void InvokeInUpdate(Ref<const Entity> receiver, const Signal<>& event);

  // Tasks advance at every fixed step, from being added until they are removed.
  static void AddTask(std::shared_ptr<DelayTask> task);
  static void Remove(const std::shared_ptr<DelayTask>& task);

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
};

}  // namespace Zelkor::Mediation
