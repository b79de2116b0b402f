#pragma once

#include <cstdint>

#include "data/cards/card_enums.h"
#include "engine/content/fields.h"

// One hit, as its attacker describes it.
struct ActionData {
  ActionData(UnitType attackType, int damage, uint8_t criticalChance = 0, uint8_t criticalBonus = 0)
      : attack(damage), critical(criticalChance), criticalDamage(criticalBonus), unitType(attackType) {}

  // Before the defender's resistance and shield.
  int attack;
  uint8_t critical;
  uint8_t criticalDamage;
  // The attacker's legion.
  UnitType unitType;
};

// What a unit's attacks do to one legion, besides hurting it.
struct CrowdControl {
  AttackEffect effect = AttackEffect::None;
  UnitType unitEffective = UnitType::None;
  // An area carries the effect on every so-manieth attack only.
  int timesAttackRelease = 1;

  FIELDS(CrowdControl, effect, unitEffective, timesAttackRelease)
};

// How well a unit stands the attacks of one legion.
struct UnitResist {
  ResistType resist = ResistType::None;
  UnitType unitEffective = UnitType::None;

  FIELDS(UnitResist, resist, unitEffective)
};
