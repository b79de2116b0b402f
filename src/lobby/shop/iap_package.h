#pragma once

#include <string>

#include "data/rewards/boxes.h"
#include "engine/ui/button.h"

// A fixed pack of currencies and cards. That it was taken is kept in the preference named by `packageId`.
class IapPackage : public Component {
 public:
  // Grants the pack, and saves at once.
  void OnCompleted(const std::string& receipt = {});
  // Hides a once-only pack that has been taken.
  void CheckOnceTime();
  void SavedBuy() const;

  void Check(Findings& findings) const override;

 private:
  void OnCreate() override;
  void OnStart() override { CheckOnceTime(); }

  bool isOnceTime = false;
  RewardData rewardData;
  std::string packageId;
  // The game takes no money, so a press is the whole purchase.
  Ref<Button> btnBuy;

  FIELDS(IapPackage, isOnceTime, rewardData, packageId, btnBuy)
};
