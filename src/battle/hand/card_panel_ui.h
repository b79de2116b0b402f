#pragma once

#include <queue>
#include <vector>

#include "battle/hand/in_game_card_element_ui.h"
#include "engine/ui/button.h"
#include "framework/events/event_dispatcher.h"

// The strip of hand cards, with the preview card and the reroll button. A new card shows at the front.
class CardPanelUI : public Component {
 public:
  // In the order of the hand.
  const std::vector<Ref<InGameCardElementUI>>& Elements() const { return elements; }

  // Lights the card on the object with this id, and darkens the others.
  void HighLightTheElement(int instanceId);
  void OnClickCard(int64_t /*selectedCardId*/, int /*instanceId*/) {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnStartGame() { DrawNewAllCard(); }
  void OnStaminaLevelup() { DrawNewAllCard(); }
  void OnClickReroll();
  void OnReleaseCard(int64_t cardId);
  void OnDrawCard();
  void OnDrawPreviewCard();

  // In place of the cards that are shown.
  void DrawNewAllCard();
  void CreateElement(const UnitCardData* card);
  void Recycle(Ref<InGameCardElementUI> element);
  void ShowRerollPrice();

  Ref<InGameCardElementUI> _templateCard;
  Ref<Object> tfParentCard;
  std::vector<Ref<InGameCardElementUI>> elements;
  std::queue<Ref<InGameCardElementUI>> pools;
  Ref<InGameCardElementUI> previewCardElement;
  Ref<Button> btnReroll;
  Ref<Text> tmpRerollRequire;
  Ref<IStaminaHandler> _staminaHandler;
  Subscriptions subscriptions;

  FIELDS(CardPanelUI, tfParentCard, previewCardElement, btnReroll, tmpRerollRequire, kInspectOnly, elements,
         _templateCard)
};
