/*
 * Turns the `bones` and `clips` nodes into a bone list and into clips whose keys are indexed by
 * bone, so that posing needs no search by name. The bones must be read first, since the clips are
 * sorted by their indices.
 */
#include "engine/animation/body_plan.h"

#include <fmt/core.h>

int BodyPlan::FindBone(std::string_view name) const {
  const auto bone = std::ranges::find(skeleton_, name, &Bone::name);
  return bone == skeleton_.end() ? kNoBone : static_cast<int>(bone - skeleton_.begin());
}

const Clip* BodyPlan::FindClip(std::string_view name) const {
  const auto clip = std::ranges::find(parsed_, name, &Clip::name);
  return clip == parsed_.end() ? nullptr : &*clip;
}

void BodyPlan::OnLoad() {
  for (const Node& bone : bones.Map()) {
    // FindBone sees just the bones already pushed, so a bone that names itself fails as well.
    const int parent = bone.IsNull() ? kNoBone : FindBone(bone.Text());
    if (!bone.IsNull() && parent == kNoBone) {
      bone.Fail(fmt::format("the parent '{}' must come before '{}'", bone.Text(), bone.key));
    }
    skeleton_.push_back({bone.key, parent});
  }

  for (const Node& node : clips.Map()) {
    Clip& clip = parsed_.emplace_back(Clip::Read(node));
    // A bone without keys keeps empty tracks, which sample as its rest.
    std::vector<Channels> byBone(skeleton_.size());
    for (Channels& channels : clip.keys) {
      const int bone = FindBone(channels.target);
      if (bone == kNoBone) throw ContentError(channels.place, fmt::format("there is no bone '{}'", channels.target));
      byBone[bone] = std::move(channels);
    }
    clip.keys = std::move(byBone);
  }
}
