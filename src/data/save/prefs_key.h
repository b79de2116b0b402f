/*
 * Gives each record the text it is stored under, which the record's constructor passes to its base
 * class. A constant can be renamed freely, but its text cannot, and no two records may share one.
 */
#pragma once

// Where the preferences store keeps each record. Players' saves hold these, misspellings and all.
namespace PrefsKey {

inline constexpr const char* USER_PROFILE = "userprofile";
inline constexpr const char* USER_CONSUMABLE_KEY = "userconsumable";
inline constexpr const char* USER_MINING_KEY = "usermining";
inline constexpr const char* USER_AREA = "userarea";
inline constexpr const char* CAMPAIGN_PROGRESS_KEY = "campaignprogress";
inline constexpr const char* USER_MILITARY_COLLECTION_KEY = "militarycollection";
inline constexpr const char* USER_MILITARY_TRANING_KEY = "militarytraning";
// Both decks save the same kind of document, so only their separate keys keep them apart.
inline constexpr const char* USER_CAMPAIGN_TEAM_KEY = "campaignteam";
inline constexpr const char* USER_SQUAD_TEAM_KEY = "squadteam";
inline constexpr const char* USER_ALTAR_KEY = "useraltar";
inline constexpr const char* USER_BLACK_MARKET = "userblackmarket";
inline constexpr const char* USER_EVENT_KEY = "userEvent";

}  // namespace PrefsKey
