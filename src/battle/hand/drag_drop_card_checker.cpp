#include "battle/hand/drag_drop_card_checker.h"

#include "battle/match/gameplay.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "framework/util/extentions.h"

void DragDropCardChecker::OnUpdate() {
  Object& marker = _spriteRenderer->Owner();
  const bool canDrop = Gameplay::SelectedCard() && !Ui::IsPointerOverUi();
  if (canDrop) marker.SetPosition({Extentions::GetMouseWorldPos(Input::PointerPosition()), 0});
  marker.SetActive(canDrop && Input::PointerHeld());
  if (Input::PointerHeld()) return;

  if (canDrop && Input::PointerReleased()) Gameplay::PlayerUsingCard(marker.Position());
  // Also when the drop was refused, or an overlay took the pointer: the next tap must not play the card.
  if (Gameplay::SelectedCard() && (Input::UiPointer().released || Input::UiPointer().held))
    Gameplay::PlayerCancelCard();
}

void HideWhileDragging::OnLateUpdate() {
  const bool isDragging = Gameplay::SelectedCard() != nullptr;
  target->alpha = isDragging ? 0 : 1;
  target->blocksPointer = !isDragging;
}
