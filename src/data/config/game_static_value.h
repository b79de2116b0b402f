/*
 * Gathers fixed frame rates, card counts and names as inline constants, so that all files
 * including them share one definition.
 */
#pragma once

namespace GameStaticValue {

inline constexpr int LOBBY_FPS = 35;
inline constexpr int GAMEPLAY_FPS = 50;
inline constexpr int NumberCardToActiveControllDeck = 8;
inline constexpr int NormalTeamCapacity = 8;

inline constexpr const char* STR_CAMPAIGN_MAP = "Campaign_Chapter_1";
inline constexpr const char* STR_GAMEPLAY_MODE_NORMAL = "GameplayModeNormal";
inline constexpr const char* STR_HOME_SCENE = "HomeScene";

}  // namespace GameStaticValue
