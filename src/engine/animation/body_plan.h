#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/content/asset.h"

// The bones and clips that figures of one build share. Offsets are in the figure's own SVG units.
//   BodyPlan:
//     bones: {root: ~, body: root, head: body}     # bone: parent
//     clips:
//       Idle: {length: 1.4, keys: {head: {angle: {0: 0, 0.7: 2, 1.4: 0}}}}
class BodyPlan : public Asset {
 public:
  static constexpr int kNoBone = -1;

  struct Bone {
    std::string name;
    int parent;
  };

  // Parents come before their children.
  const std::vector<Bone>& Bones() const { return skeleton_; }
  int FindBone(std::string_view name) const;
  // Null when absent. The clip's `keys` has one entry for each bone, in the order of Bones().
  const Clip* FindClip(std::string_view name) const;

  void OnLoad() override;

 private:
  Node bones;
  Node clips;
  std::vector<Bone> skeleton_;
  std::vector<Clip> parsed_;

  FIELDS(BodyPlan, bones, clips)
};
