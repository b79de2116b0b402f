#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/body_plan.h"
#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

// A figure whose layers are moved by the clips of a body plan, in the world or under a canvas.
//   Rig: {figure: Art/Units/Soldier_Spearman}
// `plan` replaces the one that the figure names; `clip` (Idle) and `loop` (true) say how it starts.
// Clips run on game time while the rig is live, and fire their events whether or not it is drawn.
class Rig : public Drawable {
 public:
  const Sprite* Figure() const { return figure; }

  // Starts the clip from its beginning; the rest of the old one's events never come. A clip that does
  // not loop holds its last pose. A name that the plan lacks throws.
  void Play(std::string_view name, bool looping);
  // It keeps its name after it has ended.
  const std::string& CurrentClip() const { return clip; }
  bool HasEnded() const;

  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
  // Null when absent. For content checks: FindClip("Attack")->CountEvents("Finish").
  const Clip* FindClip(std::string_view name) const;

  // Where each bone of the plan has taken its layers, in art units around the feet.
  struct PosedBone {
    Affine transform;
    float alpha = 1;
  };
  void PoseBones(std::vector<PosedBone>& posed);

  void Draw(Painter& painter, const Affine& toScreen) override;
  std::optional<Bounds> Extent() const override;
  void Check(Findings& findings) const override;

  // For the loop.
  static void StepAll();

  // 0 freezes the figure.
  float timeScale = 1;
  // The name of each event as the clip passes it. A listener may play another clip.
  Signal<const std::string&> onEvent;

 private:
  struct Playhead {
    const Clip* clip = nullptr;
    float time = 0;
    bool loops = false;
  };

  void OnEnable() override;
  void OnDisable() override { seat_.Leave(); }

  const BodyPlan* Plan() const;
  void Step(float seconds);
  void BindLayers();
  float ShownTime(const Playhead& playhead) const;

  const Sprite* figure = nullptr;
  const BodyPlan* plan = nullptr;
  std::string clip = "Idle";
  bool loop = true;

  mutable const BodyPlan* figurePlan_ = nullptr;
  Playhead now_;
  size_t nextEvent_ = 0;
  // Tells a step that one of its listeners has started a clip.
  uint32_t plays_ = 0;
  // The pose that is being blended out of, and its share, from 1 down to 0.
  Playhead before_;
  float beforeShare_ = 0;
  std::vector<int> boneOfLayer_;
  std::vector<Vec2> pivotOfBone_;
  Roster<Rig>::Seat seat_;

  FIELDS(Rig, figure, plan, clip, loop, timeScale)
};
