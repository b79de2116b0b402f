#pragma once

#include "data/game_data.h"
#include "engine/draw/text.h"
#include "engine/ui/image.h"
#include "framework/util/extentions.h"

// One line of a price.
class RequireUpgradeUI : public Component {
 public:
  void Init(const ConsumableBoxData& boxData) {
    tmpNumber->SetText(Extentions::ToShortString(boxData.quantity));
    imgIcon->SetSprite(GameData::StaticData().ConsumableData.At(boxData.consumable).sprIcon);
    Owner().SetActive(true);
  }

 private:
  Ref<Text> tmpNumber;
  Ref<Image> imgIcon;

  FIELDS(RequireUpgradeUI, tmpNumber, imgIcon)
};
