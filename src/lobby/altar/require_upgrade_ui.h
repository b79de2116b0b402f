/*
 * Shows one consumable and its amount as an icon with a number.
 */
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/image.h"
#include "lobby/rewards/box_looks.h"

// One line of a price.
class RequireUpgradeUI : public Component {
 public:
  void Init(const ConsumableBoxData& boxData) {
    BoxLooks::ShowAmount(boxData, *imgIcon, *tmpNumber);
    // Comes last, so the line appears with its icon and number already set.
    Owner().SetActive(true);
  }

 private:
  Ref<Text> tmpNumber;
  Ref<Image> imgIcon;

  FIELDS(RequireUpgradeUI, tmpNumber, imgIcon)
};
