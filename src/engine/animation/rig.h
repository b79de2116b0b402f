#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/body_plan.h"
#include "engine/draw/drawable.h"

class Sprite;

// A figure whose layers are moved by the clips of a body plan, in the world or under a canvas.
//   Rig: {figure: Art/Units/Soldier_Spearman}
// `plan` replaces the one that the figure names; `clip` (Idle) and `loop` (true) say how it starts.
// Clips run on game time while the rig is live, and fire their events whether or not it is drawn.
class Rig : public Drawable {
 public:
  const Sprite* Figure() const { return figure; }
  // The new figure starts the current clip again, or Idle if it has no such clip.
  void SetFigure(const Sprite* newFigure);

  // Starts the clip from its beginning; the rest of the old one's events never come. A clip that does
  // not loop holds its last pose. A name that the plan lacks throws.
  void Play(std::string_view name, bool looping);
  // It keeps its name after it has ended.
  const std::string& CurrentClip() const { return clip; }
  bool HasEnded() const;

  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
  // Null when absent. For content checks: FindClip("Attack")->CountEvents("Finish").
  const Clip* FindClip(std::string_view name) const;

  void Check(Findings& findings) const override;

  // For the loop.
  static void StepAll();

  // 0 freezes the figure.
  float timeScale = 1;
  // The name of each event as the clip passes it. A listener may play another clip.
  Signal<const std::string&> onEvent;

 private:
  const Sprite* figure = nullptr;
  const BodyPlan* plan = nullptr;
  std::string clip = "Idle";
  bool loop = true;

  FIELDS(Rig, figure, plan, clip, loop, timeScale)
};
