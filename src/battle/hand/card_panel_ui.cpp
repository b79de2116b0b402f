/*
 * Mirrors the hand on screen by following the battle's events. A played card's element goes back
 * to the pool and a drawn card takes one out, while the start, a stamina level-up and a reroll
 * replace them all. An element in use is in `elements` and an idle one in `pools`.
 */
#include "battle/hand/card_panel_ui.h"

#include "battle/match/gameplay.h"
#include "framework/util/extentions.h"

void CardPanelUI::OnCreate() {
  btnReroll->onClick.Add(this, [this] { OnClickReroll(); });
  _templateCard = tfParentCard->GetInChildren<InGameCardElementUI>(Inactive::Include);
  _templateCard->Owner().SetActive(false);
}

void CardPanelUI::OnEnable() {
  subscriptions.Add(EventID::INGAME_START_GAME, {this, &CardPanelUI::OnStartGame});
  subscriptions.Add(EventID::INGAME_PLAYER_RELEASE_CARD, {this, &CardPanelUI::OnReleaseCard});
  subscriptions.Add(EventID::INGAME_PLAYER_DRAW, {this, &CardPanelUI::OnDrawCard});
  subscriptions.Add(EventID::INGAME_PLAYER_DRAW_PREVIEW, {this, &CardPanelUI::OnDrawPreviewCard});
  subscriptions.Add(EventID::INGAME_STAMINA_LEVEL_UP, {this, &CardPanelUI::OnStaminaLevelup});
}

void CardPanelUI::OnStart() {
  _staminaHandler = Gameplay::StaminaManager();
  ShowRerollPrice();
}

void CardPanelUI::ShowRerollPrice() {
  tmpRerollRequire->SetText(Extentions::ToShortString(_staminaHandler->RequireStaminaReroll()));
}

void CardPanelUI::OnClickReroll() {
  // A refused reroll leaves the cards and the price label as they are.
  if (!_staminaHandler->Reroll()) return;
  DrawNewAllCard();
  ShowRerollPrice();
}

void CardPanelUI::DrawNewAllCard() {
  while (!elements.empty()) Recycle(elements.front());
  const auto& hand = Gameplay::RerollCards();
  Gameplay::DrawPreviewCard();
  for (const UnitCardData* card : hand) CreateElement(card);

  // A new element starts dark, and a full bar has no refill tick to light it.
  const float stamina = Gameplay::StaminaManager()->CurStamina();
  for (const auto& element : elements) element->OnStaminaUpdate(stamina);
  previewCardElement->OnStaminaUpdate(stamina);
}

void CardPanelUI::CreateElement(const UnitCardData* card) {
  // The hand can hold null when the deck has no playable card, and such a slot gets no element.
  if (!card) return;
  // Copies the template only when no element is idle, so front() below has something to give.
  if (pools.empty()) pools.emplace(&Instantiate(*_templateCard, tfParentCard.Get()));
  const Ref<InGameCardElementUI> element = pools.front();
  pools.pop();
  element->Init(card, {});
  element->Owner().SetFirstSibling();
  elements.push_back(element);
}

// The element is taken by value on purpose: callers pass a reference into `elements`, which the
// erase shifts or destroys before the push.
void CardPanelUI::Recycle(Ref<InGameCardElementUI> element) {
  element->Hide();
  std::erase(elements, element);
  pools.push(element);
}

void CardPanelUI::OnReleaseCard(int64_t cardId) {
  for (const auto& element : elements) element->UnHighLight();
  const auto played = std::ranges::find(elements, cardId, [](const auto& element) { return element->Data()->id; });
  // The hand can hold the same card twice, and only the first match goes. With ids 7, 3, 7,
  // playing 7 leaves 3, 7.
  if (played != elements.end()) Recycle(*played);
}

void CardPanelUI::OnDrawCard() { CreateElement(Gameplay::LastestDrawCard()); }

void CardPanelUI::OnDrawPreviewCard() {
  const UnitCardData* card = Gameplay::PreviewCard();
  card ? previewCardElement->Init(card, {}) : previewCardElement->Hide();
}

void CardPanelUI::HighLightTheElement(int instanceId) {
  for (const auto& element : elements) {
    element->Owner().Id() == instanceId ? element->HighLight() : element->UnHighLight();
  }
}
