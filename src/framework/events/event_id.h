#pragma once

#include "engine/core/enum.h"

// What can be posted on the bus. An id without a comment carries no parameter.
// clang-format off
ENUM(EventID,
  NONE = 0,

  USER_COLLECT_EXP = 1,
  USER_LEVEL_UP,
  USER_CARD_LEVEL_UP,  // int64_t: the card's id
  USER_CARD_STAR_UP,   // int64_t: the card's id
  USER_TEAM_CHANGE,
  USER_HERO_UPGRADE,
  USER_BUY_SHOP_ITEM,
  USER_PAY_GEM,        // int: the change, which is negative
  USER_PAY_GOLD,       // the same
  USER_PAY_MEDAL,      // the same

  INGAME_PLAYER_SELECT_CARD = 50,  // int64_t: the card's id
  INGAME_PLAYER_UNSELECT_CARD,
  INGAME_PLAYER_RELEASE_CARD,      // int64_t: the card's id
  INGAME_PLAYER_DRAW,
  INGAME_START_GAME,
  INGAME_SELECT_LINE,
  INGAME_PLAYER_DRAW_PREVIEW,
  INGAME_STAMINA_LEVEL_UP,
  INGAME_REROLL_CARDS,
  INGAME_HERO_DIE,                 // bool: the dead hero's IsTeamA
  INGAME_MAP_INIT,
  INGAME_PLAYER_CAMERA_MOVE_L,
  INGAME_PLAYER_CAMERA_MOVE_R,
  INGAME_PLAYER_CAMERA_ZOOM_OUT,
  INGAME_PLAYER_CAMERA_ZOOM_IN,
  INGAME_FINISH,                   // bool: the player won
  INGAME_BOSS_HAS_BEEN_ATTACKED,
  INGAME_LOSE_COMBAT,
  INGAME_KILL_ENEMY,               // Vec3: where it fell
  INGAME_AID_BOX_SUMMON,           // string: the announcement

  DATA_CONSUMABLE_CHANGE = 100,

  HOME_ON_A_SECONDS_PASS = 200,  // int: whole seconds so far
  HOME_ON_A_MIN_PASS,            // int: whole minutes so far
  OPEN_CHEST,                    // int: how many
  VIEW_RV_COMPLETE,              // int: 1

  CAMPAIGN_KILL_ENEMY = 300,
  CAMPAIGN_START_COMBAT,
  USER_COLLECT_MEDAL,  // int: the change
  USER_COLLECT_GOLD,   // the same
  USER_COLLECT_GEM,    // the same
  USER_COLLECT_WOODS,  // the same
  USER_COLLECT_STONE,  // the same
  CAMPAIGN_PASS_CHAPTER,

  DAILY_PROGRESS_ADD_POINT = 1000  // int: the points
);
// clang-format on
