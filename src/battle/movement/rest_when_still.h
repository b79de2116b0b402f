#pragma once

#include "engine/core/component.h"

class NavAgent;
class Rig;

// A mover starts "Walk" and never ends it. This lets a figure that has nowhere to go stand at ease
// instead of marching on the spot: a boss in its pause, or anyone once the battle is over.
class RestWhenStill : public Component {
 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Ref<NavAgent> agent;
  Ref<Rig> rig;
};
