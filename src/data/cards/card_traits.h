#pragma once

// How a card's legion, rarity, attack effect and resistance are shown.

#include <string>

#include "data/cards/card_enums.h"
#include "data/tables/base_scripable_object.h"
#include "engine/draw/sprite.h"

struct LegionData : BaseScripableObject {
  UnitType type = UnitType::None;
  const Sprite* icon = nullptr;
  std::string title;
  std::string des;

  FIELDS(LegionData, type, icon, title, des)
};

struct RarityData : BaseScripableObject {
  Rarity rarity = Rarity::NORMAL;
  Color color;
  // The card's frame, and the strip behind its name.
  const Sprite* cardBg = nullptr;
  const Sprite* cardLabel = nullptr;

  FIELDS(RarityData, rarity, color, cardBg, cardLabel)
};

struct TypeAttackData : BaseScripableObject {
  std::string des;
  AttackEffect type = AttackEffect::None;
  const Sprite* icon = nullptr;

  FIELDS(TypeAttackData, des, type, icon)
};

struct TypeDefenseData : BaseScripableObject {
  std::string des;
  ResistType type = ResistType::None;
  const Sprite* icon = nullptr;

  FIELDS(TypeDefenseData, des, type, icon)
};
