#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/ui/group.h"

// Follows the pointer while a card is selected. Letting go over the field plays it; over the HUD, puts it back.
class DragDropCardChecker : public Component {
 private:
  void OnUpdate() override;

  // The marker under the finger.
  Ref<SpriteRenderer> _spriteRenderer;

  FIELDS(DragDropCardChecker, _spriteRenderer)
};

// Clears a group away for as long as a card is selected. A tutorial's mask is HUD too, so it must make way
// for the card to be dropped.
class HideWhileDragging : public Component {
 private:
  void OnLateUpdate() override;

  Ref<Group> target;

  FIELDS(HideWhileDragging, target)
};
