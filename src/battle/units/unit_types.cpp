/*
 * Adds the battle's component types to the registry passed in: units, attacks, effects, skills,
 * movers and displays. It also hands over the roster check as a rule.
 */
#include "battle/units/unit_types.h"

#include "battle/attacks/bullet_looks.h"
#include "battle/attacks/unit_attack_area.h"
#include "battle/attacks/unit_range_attack.h"
#include "battle/hud/floating_damage.h"
#include "battle/hud/hp_bar.h"
#include "battle/movement/rest_when_still.h"
#include "battle/movement/unit_boss_movement_v2.h"
#include "battle/movement/unit_movement.h"
#include "battle/skills/hero_skill_active.h"
#include "battle/units/roster_rules.h"

// The using directive lets the lists name types from InGame::Campaign and global ones alike.
void AddUnitTypes(Types& types) {
  using namespace InGame::Campaign;
  types.Add<Unit, UnitHero, UnitTank, UnitManager, AnimEventChecker>();
  types.Add<UnitAttack, UnitAttackApplyEffect, UnitAttackSingle, UnitAttackSingleWithFx, UnitAttackSingleSpread,
            UnitAttackArea, UnitWaveAttack, UnitRangeAttack, UnitRangeAttackSpread, BulletArrow, BulletSprite>();
  types.Add<ParticlePlay, AoeParticle, AoeCircleParticle, AoeSquareParticle>();
  types.Add<HeroSkillActive, HeroSkillRelicSword, HeroIndicator, IndicatorNoJoin>();
  types.Add<UnitMovement_v2, UnitBossMovement_v2, UnitMovement, UnitBossMovement, RestWhenStill>();
  types.Add<FloatingDamage, HpBarSprite, ShowerHpBar>();
  // Only the function's address is stored; no check runs during registration.
  types.rules.push_back(&CheckRoster);
}
