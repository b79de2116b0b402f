/*
 * Runs coroutines on behalf of components, from one wait to the next. Start runs a routine to its
 * first wait at once; after that the two resume passes pick the entries whose wait is over.
 * Stopping only marks an entry and the passes do the erasing, so a routine can stop itself or
 * others while it runs.
 */
#include "engine/core/routine.h"

#include <list>

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {

// Fifty frames of 0.02 s must make a second, though neither is exact in binary.
constexpr double kRoundingSlack = 1e-6;

struct Running {
  RoutineId id;
  Ref<Component> owner;
  uint32_t epoch;
  Routine routine;
  Wait::Kind awaited = Wait::Kind::GameTime;
  double due = 0;
  uint64_t waitingSince = 0;

  // A changed epoch ends the routines started under the old one, even if the owner lives on.
  bool IsOver() const { return !owner || owner->RoutineEpoch() != epoch || owner->IsDoomed(); }

  bool IsDue() const {
    // NextFrame is due at once by the clock, so only the frame number holds it back.
    if (awaited == Wait::Kind::EndOfFrame || waitingSince == Time::FrameCount()) return false;
    return Clock() + kRoundingSlack >= due;
  }

  double Clock() const { return awaited == Wait::Kind::GameTime ? Time::ExactNow() : Time::ExactReal(); }

  void Resume() {
    bool waits = false;
    Guarded(owner.Get(), [&] { waits = routine.Resume(); });
    if (!waits) {
      owner = nullptr;
      return;
    }
    awaited = routine.Awaited().kind;
    // Needs the new awaited, which picks the clock: 0.5 s of game time begun at 2.0 is due at 2.5.
    due = Clock() + routine.Awaited().seconds;
    waitingSince = Time::FrameCount();
  }
};

struct Schedule {
  // A list, because a running routine starts others and must not move meanwhile.
  std::list<Running> running;
  uint64_t lastId = 0;
};

template <class Test>
void ResumeWhere(Test isDue) {
  auto& running = PerRun<Schedule>().running;
  auto entry = running.begin();
  // Counted beforehand: routines started during the pass join at the end, and have already run to
  // their first wait.
  for (size_t left = running.size(); left > 0; --left) {
    if (!entry->IsOver() && isDue(*entry)) entry->Resume();
    entry = entry->IsOver() ? running.erase(entry) : std::next(entry);
  }
}

}  // namespace

RoutineId Routines::Start(Component& owner, Routine routine) {
  if (!owner.Owner().IsActive()) return RoutineId::None;
  auto& schedule = PerRun<Schedule>();
  const RoutineId id{++schedule.lastId};
  schedule.running.push_back({id, &owner, owner.RoutineEpoch(), std::move(routine)});
  schedule.running.back().Resume();
  return id;
}

void Routines::Stop(RoutineId id) {
  for (Running& entry : PerRun<Schedule>().running) {
    if (entry.id == id) entry.owner = nullptr;
  }
}

void Routines::ResumeDue() {
  ResumeWhere([](const Running& entry) { return entry.IsDue(); });
}

void Routines::ResumeAtEndOfFrame() {
  ResumeWhere([](const Running& entry) { return entry.awaited == Wait::Kind::EndOfFrame; });
}
