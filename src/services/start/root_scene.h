#pragma once

#include "engine/core/component.h"

// Sets the outside services going from the first scene. Nothing waits for them.
class RootScene : public Component {
 private:
  // Not OnCreate: by the first frame the scene's handlers have registered, whatever their order.
  void OnStart() override;
};
