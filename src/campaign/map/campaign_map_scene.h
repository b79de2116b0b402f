#pragma once

#include "engine/core/component.h"
#include "engine/core/per_run.h"

// Sets a map's frame rate.
class CampaignMapScene : public Component {
  void OnStart() override;
};

// A switch for those who work on maps; the game itself never turns it on. A map that loads while it is on
// labels every monster with its level, and offers a button that beats the next one without a fight.
struct MapEditing {
  static MapEditing& Get() { return PerRun<MapEditing>(); }

  bool isOn = false;

  FIELDS(MapEditing, isOn)
};
