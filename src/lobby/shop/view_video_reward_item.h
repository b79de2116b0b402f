#pragma once

#include "data/rewards/boxes.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"

// The base of rewards that a video earns, so many times a day.
class ViewVideoRewardItem : public Component {
 public:
  virtual bool AvailableToday() const { return false; }
  // Takes one from today's allowance.
  virtual void RewardToday() {}
  void UpdateButtonState() { btnViewVideo->interactable = AvailableToday(); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnVideoCompleted();

  ConsumableBoxData reward;
  Ref<Button> btnViewVideo;
  Ref<Text> tmpRewardNumber;

  FIELDS(ViewVideoRewardItem, reward, btnViewVideo, tmpRewardNumber)
};

class ViewAdsRewardGem : public ViewVideoRewardItem {
 public:
  bool AvailableToday() const override;
  void RewardToday() override;
};

class ViewAdsRewardGold : public ViewVideoRewardItem {
 public:
  bool AvailableToday() const override;
  void RewardToday() override;
};
