/*
 * Works out which hooks a component is due when its enabled flag or its object's active state
 * changes, and takes it into or out of the update rosters to match.
 */
#include "engine/core/component.h"

#include <fmt/core.h>

#include "engine/core/delayed_call.h"
#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

Vec3 Component::Position() const { return owner_->Position(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before OnCreate the flag is only stored; Refresh reads it once the object is first active.
  if (created_) Refresh();
}

void Component::Destroy() {
  doomed_ = true;
  Lifecycle::RemoveLater(*this);
}

RoutineId Component::After(Wait wait, Action action) { return StartRoutine(DelayedCall(wait, std::move(action))); }

std::string Component::Label() const { return fmt::format("{} on {}", TypeName(typeid(*this)), owner_->Label()); }

void Component::SitOut(Phase phase) {
  sitsOut_[phase] = true;
  seats_[phase].Leave();
}

void Component::Refresh() {
  if (!created_ && !doomed_ && owner_->IsActive()) {
    created_ = true;
    bool isWhole = false;
    Guarded(this, [&] {
      OnCreate();
      isWhole = true;
    });
    // Its other hooks count on what this one sets up.
    if (!isWhole) enabled_ = false;
  }
  const bool live = created_ && enabled_ && owner_->IsActive();
  // A doomed component may still stop being live, which brings its OnDisable, but it cannot become
  // live again.
  if (live == live_ || (live && doomed_)) return;
  // Set before the hooks, so a Refresh from inside one compares against the new state.
  live_ = live;
  if (live) {
    Lifecycle::Enlist(*this);
    Guarded(this, [this] { OnEnable(); });
  } else {
    for (auto& seat : seats_) seat.Leave();
    Guarded(this, [this] { OnDisable(); });
  }
}
