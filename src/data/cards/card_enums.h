#pragma once

#include "engine/core/enum.h"

// A kind of unit. Saves hold the numbers and resource paths the names, so neither may change.
ENUM(UnitCardId,
     // Soldiers
     Soldier_Spearman = 0, Soldier_Tanker, Soldier_Assassin, Soldier_Archer, Soldier_Shotgun = 5, Soldier_Farmer,
     Soldier_LongSwordman,
     // Rare soldiers
     Soldier_R_StormMaker = 51, Soldier_R_Viking, Soldier_R_Bunny, Soldier_R_Cyclop, Soldier_R_Wraith_Queen,
     Soldier_R_Banshee2, Soldier_R_Meow, Solider_R_Spearman, Soldier_R_Titan_Ape, Soldier_R_Titan_Armor,
     Soldier_R_Titan_Colossal, Soldier_R_Titan_Female,
     // Super-rare soldiers
     Soldier_SR_Chopper = 200, Soldier_SR_Frost_Shaman, Soldier_SR_Frost_Knight,
     // Monsters
     M_Anubis = 2000, M_Anubis2, M_Anubis3, M_MOMMY_ARCHER, M_MOMMY_ARCHER2, M_MOMMY_SPEAR, M_MOMMY_SPEAR2, M_CACTUS,
     M_CACTUS2, M_CACTUS3, M_BANSHEE, M_BANSHEE2, M_TITAN_HEAD, M_MINOTAUR, M_MINOTAUR_2, M_REAPER,
     // Heroes
     Hero_Basic = 3000, Hero_Range_Basic, Hero_GoldenWarrior = 4000, None = 9999);

// A legion.
ENUM(UnitType, Golden = 1, Black, Human, Angel, Undead, Floating, Red, None);
ENUM(UnitSize, Mini = 1, Medium, Large, Giant);
// The number enters upgrade costs and market prices.
ENUM(Rarity, NORMAL, RARE, SR, SSR);
ENUM(RoleClass, None = 0, Nuker = 1, Rushers = 2, Tanker = 4, Piercing = 8, CrowdControllers = 16, Breaker = 32,
     Snipers = 64);
ENUM(AttackEffect, None, Knockback, Stun, Freeze, Slow, LargeDamage, MassiveDamage, InsaneDamage, Weaken);
ENUM(ResistType, None, Strong, Resistant, InsanelyTough);
ENUM(AttackType, Physics, Magic);
ENUM(RangeClass, Melee, Midranger, Longranger, SuperLongranger);
ENUM(SpecialCardId, Worker, SuperWorker, RichMan, GodBless);
// A unit's skin.
ENUM(OutfitId, None, Black, Golden);
