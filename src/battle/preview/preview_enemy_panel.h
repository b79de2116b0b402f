#pragma once

#include "data/cards/card_data.h"
#include "framework/lists/base_store_element_panel.h"

// One enemy of a level, with its legion.
class ElementEnemyPreview : public BaseElementUI<UnitCardData> {
 public:
  void InitUI() override;

 private:
  Ref<Image> imgLegionIcon;

  FIELDS(ElementEnemyPreview, imgLegionIcon)
};

class PreviewEnemyPanel : public BaseStoreElementPanel<UnitCardData> {};
