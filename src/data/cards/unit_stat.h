#pragma once

#include "data/cards/card_enums.h"
#include "engine/content/fields.h"

// The numbers of a unit. A card holds the base ones; each fighter gets a copy with its bonuses applied.
struct UnitStat {
  UnitType UnitLegion = UnitType::None;
  ::RoleClass RoleClass = RoleClass::None;
  ::UnitSize UnitSize = UnitSize::Medium;
  // On a hero: the battle's stamina income per second.
  float RegenStamina = 0;
  int HpMax = 0;
  int Attack = 0;
  int ShieldPoint = 0;
  // From the edge of its body to the edge of its target's.
  float Range = 0;
  float MoveSpeed = 0;
  // Seconds from the end of one attack to the start of the next.
  float AttackCD = 0;
  // On a hero: the percentage added to skill damage.
  int SkillBonus = 0;
  // It staggers back each time it loses this share of its hit points: 3 means each third.
  int SelfFallBackCount = 0;
  // The one legion against which both its attack effect and its resistance work.
  UnitType AgainstLegion = UnitType::None;
  ::ResistType ResistType = ResistType::None;
  AttackEffect AttackType = AttackEffect::None;
  // How often the effect fires: 2 means on every second attack.
  int TimesAttackRelease = 1;

  bool operator==(const UnitStat&) const = default;

  FIELDS(UnitStat, UnitLegion, RoleClass, UnitSize, RegenStamina, HpMax, Attack, ShieldPoint, Range, MoveSpeed,
         AttackCD, SkillBonus, SelfFallBackCount, AgainstLegion, ResistType, AttackType, TimesAttackRelease)
};
