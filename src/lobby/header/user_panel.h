#pragma once

#include "engine/draw/text.h"
#include "engine/ui/image.h"
#include "framework/events/event_dispatcher.h"

// The player's level and experience bar. It also PAYS for level-ups, as the experience arrives, and then
// fills the bar once for each, so it must be in every scene where experience is gained.
class UserPanel : public Component {
 public:
  static constexpr char STR_LevelupReward[] = "LevelupReward";

  // `isFirst` takes the current level as the starting point, with nothing owed for it.
  void UpdateUI(bool isFirst);
  void OnCollectExp() { UpdateUI(false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { UpdateUI(true); }
  void OnUpdate() override;
  void OnDisable() override;
  void FinishBar();
  void PayOneLevel();

  Ref<Image> imgIcon, imgExp;
  Ref<Text> tmpLevel;

  float _expectFillValue = 0;
  float _curFillValue = 0;
  int _lastLevel = 1;
  int _expectLevel = 1;
  // The levels that the next popup will announce, and how many bars are still to fill before it.
  int _fillCount = 0;
  int _fillRemain = 0;
  Subscriptions subscriptions;

  FIELDS(UserPanel, imgIcon, imgExp, tmpLevel, kInspectOnly, _expectFillValue, _curFillValue, _lastLevel, _expectLevel,
         _fillCount, _fillRemain)
};
