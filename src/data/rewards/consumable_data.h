#pragma once

#include "data/rewards/boxes.h"
#include "data/tables/base_scripable_object.h"
#include "engine/draw/sprite.h"

// How a consumable is shown, on every screen.
struct ConsumableData : BaseScripableObject {
  const Sprite* sprIcon = nullptr;
  ConsumableType type = ConsumableType::GOLD;
  Rarity rarity = Rarity::NORMAL;

  FIELDS(ConsumableData, sprIcon, type, rarity)
};
