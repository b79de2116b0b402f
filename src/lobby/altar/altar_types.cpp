/*
 * Adds the altar screen's component types to the given Types.
 */
#include "lobby/altar/altar_types.h"

#include "lobby/altar/altar_hero_ui.h"

void AddAltarTypes(Types& types) { types.Add<AltarHeroUI, HeroSkillElementUI, RequireUpgradeUI>(); }
