/*
 * Fits the general list templates to reward boxes: the panel takes the list, and an element draws
 * one box.
 */
#pragma once

#include "data/rewards/boxes.h"
#include "engine/draw/text.h"
#include "framework/lists/base_store_element_panel.h"

// What a floor's chest holds.
class LegendTowerRewardPanel : public BaseStoreElementPanel<ConsumableBoxData> {};

class LegendTowerRewardElement : public BaseElementUI<ConsumableBoxData> {
 public:
  void InitUI() override;

 private:
  // The icon next to it is inherited from the base class.
  Ref<Text> tmpQuantity;

  FIELDS(LegendTowerRewardElement, tmpQuantity)
};
