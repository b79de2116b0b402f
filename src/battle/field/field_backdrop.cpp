/*
 * Chooses one picture and gives it to the sprite renderers found from this object down.
 */
#include "battle/field/field_backdrop.h"

#include "data/config/dynamic_value.h"
#include "engine/core/object.h"

void FieldBackdrop::OnStart() {
  const DynamicValue& values = DynamicValue::Get();
  const Sprite* picture = Owner().Get<SpriteRenderer>()->sprite;
  if (!values.IsLegendTower && !chapters.empty()) {
    // Chapters count from 1: with three pictures, chapter 4 gives index 0 again.
    picture = chapters[static_cast<size_t>(values.SelectedChapterId - 1) % chapters.size()];
  }
  for (const auto& renderer : Owner().GetAllInChildren<SpriteRenderer>()) renderer->sprite = picture;
}
