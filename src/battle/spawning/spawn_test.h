#pragma once

#include "engine/core/object.h"

// For stress tests: scatters copies of a template over the screen, one a frame.
class SpawnTest : public Component {
 private:
  void OnUpdate() override;

  int countMax = 300;
  int curCount = 0;
  Ref<Object> templateCharacter;

  FIELDS(SpawnTest, countMax, templateCharacter, kInspectOnly, curCount)
};
