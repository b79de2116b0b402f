#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/util/clock_timer.h"

// The progress through the selected chapter in the current mode, and its three chests. One that can be claimed shakes.
class ChapterRewardPanelUI : public Component {
 public:
  // Grants and reveals the chest's bundle, unless it has been claimed before.
  void ClaimChest(int index);
  void Check(Findings& findings) const override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void UpdateUI();

  Ref<Image> _imgProgress;
  std::vector<Ref<Button>> _btnChest;
  std::vector<Ref<Object>> _gameObjectsClaimed;
  ClockTimer _clockTimer;

  FIELDS(ChapterRewardPanelUI, _imgProgress, _btnChest, _gameObjectsClaimed)
};
