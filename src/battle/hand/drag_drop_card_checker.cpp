#include "battle/hand/drag_drop_card_checker.h"

#include "battle/match/gameplay.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "framework/util/extentions.h"

void DragDropCardChecker::OnUpdate() {
  // The drag began on a card, so it is the UI's press.
  const PointerState& pointer = Input::UiPointer();
  Object& marker = _spriteRenderer->Owner();
  const bool canDrop = Gameplay::SelectedCard() && !Ui::IsOverUi(pointer.position);
  if (canDrop) marker.SetPosition({Extentions::GetMouseWorldPos(pointer.position), 0});
  marker.SetActive(canDrop && pointer.held);
  if (pointer.held) return;

  if (canDrop && pointer.released) Gameplay::PlayerUsingCard(marker.Position());
  // Also when the drop was refused, or an overlay took the pointer: the next tap must not play the card.
  if (Gameplay::SelectedCard() && (pointer.released || pointer.held)) Gameplay::PlayerCancelCard();
}

void HideWhileDragging::OnLateUpdate() {
  const bool isDragging = Gameplay::SelectedCard() != nullptr;
  target->alpha = isDragging ? 0 : 1;
  target->blocksPointer = !isDragging;
}
