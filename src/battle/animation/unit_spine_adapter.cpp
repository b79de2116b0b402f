/*
 * Drives a rig's clips for the states of combat, and checks that content has the clips it needs.
 */
#include "battle/animation/unit_spine_adapter.h"

#include <fmt/core.h>

#include "engine/content/findings.h"
#include "engine/core/object.h"

UnitSpineAdapter::UnitSpineAdapter(Rig& skeleton) : _skeletonAnimation(&skeleton) {
  SetSpeed(1);
  ResetAttack();
}

void UnitSpineAdapter::KeepLooping(std::string_view clip) {
  // Playing the clip anew would throw it back to its start.
  if (_skeletonAnimation->CurrentClip() != clip) _skeletonAnimation->Play(clip, true);
}

const Clip* RequireClip(Findings& findings, const Component& player, std::string_view name) {
  const Ref<Rig> rig = player.Owner().GetInChildren<Rig>();
  // Null if either the rig or the clip is missing, so callers must test the result.
  const Clip* clip = rig ? rig->FindClip(name) : nullptr;
  findings.Require(clip, player.Where(), fmt::format("{} needs a Rig with the clip '{}'", player.Label(), name));
  return clip;
}
