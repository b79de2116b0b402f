#pragma once

#include "battle/stamina/stamina_handler.h"
#include "data/cards/card_data.h"
#include "engine/draw/text.h"
#include "engine/ui/image.h"
#include "framework/lists/base_element_ui.h"

// One card of the hand, or the preview. It is lit while the player can afford it, and a press selects it.
class InGameCardElementUI : public BaseElementUI<CardData>, public PointerHandler, public IStaminaListener {
 public:
  void InitUI() override;
  using BaseElementUI::HighLight;
  void HighLight() override;
  void UnHighLight() override;

  void OnPointerDown() override;
  void OnStaminaUpdate(float curStamina) override;
  void OnLevelupSuccess() override {}

 private:
  const UnitCardData* UnitCard() const { return dynamic_cast<const UnitCardData*>(Data()); }
  void SetLit(bool isLit);

  // For a card that is only shown.
  bool disableCard = false;
  Ref<Text> tmpStamina;
  Ref<Image> imgCardBG;
  Ref<Text> tmpTitle;
  // Covers the card while it is not lit.
  Ref<Image> imgShade;
  bool isLit_ = false;

  FIELDS(InGameCardElementUI, disableCard, tmpStamina, imgCardBG, tmpTitle, imgShade, kInspectOnly, isLit_)
};
