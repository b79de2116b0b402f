/*
 * After the frame's updates, this turns a walking figure whose agent has no path to a looping idle
 * clip.
 */
#include "battle/movement/rest_when_still.h"

#include "battle/animation/unit_spine_adapter.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"

void RestWhenStill::OnCreate() {
  agent = Owner().GetInChildren<NavAgent>();
  rig = Owner().GetInChildren<Rig>();
}

void RestWhenStill::OnLateUpdate() {
  // Only the walk is replaced; any other clip plays on.
  if (!agent->HasPath() && rig->CurrentClip() == UnitSpineAdapter::STR_Walk)
    rig->Play(UnitSpineAdapter::STR_Idle, true);
}
