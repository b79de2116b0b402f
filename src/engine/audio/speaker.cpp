/*
 * Holds the run's speaker; Use destroys the previous one, so references from Get must not outlive
 * that call.
 */
#include "engine/audio/speaker.h"

#include "engine/core/per_run.h"

namespace {

struct Output {
  std::unique_ptr<Speaker> speaker = std::make_unique<Speaker>();
};

}  // namespace

Speaker& Speaker::Get() { return *PerRun<Output>().speaker; }
void Speaker::Use(std::unique_ptr<Speaker> speaker) { PerRun<Output>().speaker = std::move(speaker); }
