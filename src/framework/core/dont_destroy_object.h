#pragma once

#include "engine/core/object.h"

// Keeps its object across scene loads.
class DontDestroyObject : public Component {
  void OnCreate() override { Owner().KeepAcrossScenes(); }
};
