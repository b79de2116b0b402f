#pragma once

#include "data/cards/card_enums.h"
#include "engine/core/object.h"
#include "engine/draw/text.h"

// The number that rises over a unit's head after a hit. Every hit shows one, so they are pooled.
class FloatingDamage : public Component {
 public:
  // An idle number, or else a new copy of the template.
  static FloatingDamage& TakeFromPool(const FloatingDamage& source);

  // Shows DynamicValue's FloatingDamageValue, and goes back to the pool by itself.
  void DoShow(Vec3 unitPos, UnitSize size);
  static float GetTopHead(UnitSize size);

 private:
  void OnMoveEnd();

  Ref<Text> tmp;

  FIELDS(FloatingDamage, tmp)
};
