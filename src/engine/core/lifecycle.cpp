/*
 * Carries components through a frame by way of per-run lists: those waiting for their start, a
 * roster for each update phase, and the entities to remove. A component enlists when it goes live;
 * until it has started it waits in the first list, and RunStarts then enlists it again, this time
 * into the rosters. Destruction only queues an entity, and RemoveDoomed later runs its last hooks
 * and frees it.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/object.h"
#include "engine/core/per_run.h"

struct Lifecycle::State {
  std::array<Roster<Component>, Component::kPhaseCount> phases;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Entity>> doomed;
};

void Lifecycle::Enlist(Component& component) {
  auto& state = PerRun<State>();
  if (!component.started_) {
    state.unstarted.emplace_back(&component);
    return;
  }
  for (size_t phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (!component.sitsOut_[phase]) state.phases[phase].Join(component, component.seats_[phase]);
  }
}

void Lifecycle::RunStarts() {
  auto& unstarted = PerRun<State>().unstarted;
  // By index: what a start creates is started in the same step.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // A component switched off and on again before its start is listed twice, and started_ makes
    // the second entry do nothing. One that is not live now is dropped and enlists again when it
    // next goes live.
    if (!component || !component->live_ || component->started_ || component->doomed_) continue;
    component->started_ = true;
    // started_ has to be set by now, or Enlist would put the component back into the list being
    // walked.
    Enlist(*component);
    Guarded(component, [component] { component->OnStart(); });
  }
  unstarted.clear();
}

void Lifecycle::RunPhase(Component::Phase phase, void (Component::*hook)()) {
  PerRun<State>().phases[phase].ForEach([hook](Component& component) {
    if (!component.doomed_) Guarded(&component, [&] { (component.*hook)(); });
  });
}

void Lifecycle::RunFixedUpdates() { RunPhase(Component::kFixedUpdate, &Component::OnFixedUpdate); }
void Lifecycle::RunUpdates() { RunPhase(Component::kUpdate, &Component::OnUpdate); }
void Lifecycle::RunLateUpdates() { RunPhase(Component::kLateUpdate, &Component::OnLateUpdate); }

void Lifecycle::RemoveLater(Entity& entity) { PerRun<State>().doomed.emplace_back(&entity); }

void Lifecycle::RemoveDoomed() {
  auto& doomed = PerRun<State>().doomed;
  while (!doomed.empty()) {
    // What the hooks destroy lands in the emptied list and forms the next batch.
    const auto batch = std::exchange(doomed, {});
    // Every hook of a batch runs before anything is freed, so a scene's last words can still reach
    // the rest of that scene.
    std::vector<Ref<Component>> retiring;
    for (const Ref<Entity>& entity : batch) {
      if (const auto object = entity.As<Object>()) {
        // Deactivating first gives live components their OnDisable ahead of OnDestroy.
        object->SetActive(false);
        for (const auto& component : object->GetAllInChildren<Component>(Inactive::Include))
          retiring.push_back(component);
      } else if (const auto component = entity.As<Component>()) {
        component->SetEnabled(false);
        retiring.push_back(component);
      }
    }
    for (const Ref<Component>& component : retiring) Retire(*component);
    for (const Ref<Entity>& entity : batch) {
      if (const auto object = entity.As<Object>()) {
        Remove(*object);
      } else if (const auto component = entity.As<Component>()) {
        Remove(*component);
      }
    }
  }
}

void Lifecycle::Retire(Component& component) {
  // Clearing created_ as it is read keeps OnDestroy to one call, even for a component queued both
  // by itself and through its object.
  if (std::exchange(component.created_, false)) Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::Remove(Component& component) {
  std::erase_if(component.owner_->components_,
                [doomed = &component](const auto& held) { return held.get() == doomed; });
}

// Detach returns the owning pointer; dropping it here frees the object and all below it.
void Lifecycle::Remove(Object& object) { object.Detach(); }
