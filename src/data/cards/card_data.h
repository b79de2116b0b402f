#pragma once

#include <string>
#include <vector>

#include "data/cards/unit_stat.h"
#include "data/tables/base_scripable_object.h"
#include "engine/draw/sprite.h"

// What every card shows. Saves name a card by its `id`, which is never 0.
struct CardData : BaseScripableObject {
  const Sprite* icon = nullptr;
  std::string cardName;
  std::string cardDes;
  Rarity rarity = Rarity::NORMAL;

  void Check(Findings& findings) const override;

  FIELDS(CardData, icon, cardName, cardDes, rarity)
};

// A card that puts a squad on the field.
struct UnitCardData : CardData {
  int costStamina = 0;
  ::UnitCardId UnitCardId = UnitCardId::Soldier_Spearman;
  // Units in the squad.
  int Stack = 1;
  bool isRanger = false;
  // These two only feed the wave strength estimate; the unit's template decides how it really strikes.
  int multiAttackCount = 1;
  bool isAoe = false;
  ::UnitStat UnitStat;

  void Check(Findings& findings) const override;

  FIELDS(UnitCardData, costStamina, UnitCardId, Stack, isRanger, multiAttackCount, isAoe, UnitStat)
};

struct HeroSkillData : Asset {
  std::string Title;
  std::string Description;
  const Sprite* IconSkill = nullptr;

  FIELDS(HeroSkillData, Title, Description, IconSkill)
};

// A skill that the hero casts. Its component in battle finds these numbers by the title.
struct HeroSkillActiveData : HeroSkillData {
  ::AttackEffect AttackEffect = AttackEffect::None;
  // Seconds.
  float Cd = 10;
  int KnockbackForce = 2;
  float ScaleAttack = 2;

  FIELDS(HeroSkillActiveData, AttackEffect, Cd, KnockbackForce, ScaleAttack)
};

struct HeroCardData : UnitCardData {
  // The altar shows the first.
  std::vector<const HeroSkillData*> HeroSkills;

  void Check(Findings& findings) const override;

  FIELDS(HeroCardData, HeroSkills)
};

struct SpecialCardData : CardData {
  ::SpecialCardId SpecialCardId = SpecialCardId::Worker;

  FIELDS(SpecialCardData, SpecialCardId)
};

struct TeamData {
  int number = 0;
  UnitCardId unitId = UnitCardId::Soldier_Spearman;

  FIELDS(TeamData, number, unitId)
};
