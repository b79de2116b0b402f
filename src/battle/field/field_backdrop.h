#pragma once

#include <vector>

#include "engine/draw/sprite_renderer.h"

// Dresses the field as the selected chapter's land; a tower floor keeps the picture that its mode set.
// The renderers below it show the same picture, which carries it on sideways for wide screens.
class FieldBackdrop : public Component {
 private:
  void OnStart() override;

  // From chapter 1. Later chapters go round again.
  std::vector<const Sprite*> chapters;

  FIELDS(FieldBackdrop, chapters)
};
