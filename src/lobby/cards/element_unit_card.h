#pragma once

#include <vector>

#include "data/cards/card_data.h"
#include "engine/draw/text.h"
#include "framework/events/event_dispatcher.h"
#include "framework/lists/base_element_ui.h"
#include "framework/tutorial/tutorial_focus.h"

// The tile of an owned card. It follows that card's upgrades.
class ElementUnitCard : public BaseElementUI<UnitCardData> {
 public:
  static constexpr const char* STR_LEVEL = "Lv.";

  void InitUI() override;
  void OnEnhanceCard(int64_t cardId);
  void Check(Findings& findings) const override;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  Ref<Text> _tmpLevel, _tmpTitle, _tmpCost;
  // Left as they are for a card with as many stars as this has objects, so it needs one to spare.
  std::vector<Ref<Object>> _goStars;
  // Optional: the mark of a card in the deck.
  Ref<Object> _goEquipped;
  Ref<Image> _imgCardBg;
  // Optional: on only for a NORMAL card, the one rarity whose first level the tutorial's gift pays for.
  Ref<TutorialAnchor> _tutorialAnchor;
  Subscriptions subscriptions;

  FIELDS(ElementUnitCard, _tmpLevel, _tmpTitle, _tmpCost, _goStars, _goEquipped, _imgCardBg, _tutorialAnchor)
};
