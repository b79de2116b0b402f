/*
 * Names the message terms in one place, so that callers pass a constant and not a literal. Some
 * values are readable English and others are upper-case keys, but both are terms to look up, so a
 * changed value must change in the message table too.
 */
#pragma once

// The terms of the game's messages (Text/messages.yaml). GameExtentions::ToLocalized translates one.
namespace StringDictionary {

inline constexpr const char* TAG_BULLET = "Bullet";
inline constexpr const char* CAMPAIGN_MAP_REQUIRE_KEY_CHALLENGE = "Need 1 Key Challenge";
// {0} and {1} are filled in by the caller; the line break and the space after it belong to the
// term.
inline constexpr const char* CAMPAIGN_MAP_MINE_NOTE = "Take the {0} Mine\n ({1} per min)";
inline constexpr const char* CAMPAIGN_OPEN_GATE_SUCCESS_NOTE = "Use Key to open Gate?";
inline constexpr const char* CAMPAIGN_OPEN_GATE_FAIL_NOTE = "Need Key!?";
// The lookup goes by the value, whose words may differ from the constant's name.
inline constexpr const char* NOT_ENOUGH_RESOURCE = "RESOURCE_NOT_ENOUGH";
inline constexpr const char* ENHANCE_SUCCESS = "ENHANCE_SUCCESS";
inline constexpr const char* CARD_MAX_ENHANCE_LEVEL = "CARD_MAX_LEVEL_ALERT";
inline constexpr const char* CARD_MAX_STAR = "CARD_MAX_STAR_ALERT";
inline constexpr const char* HERO_PROPERTY_MAX_LEVEL = "HERO_PROPERTY_MAX_LEVEL";
inline constexpr const char* CHAPTER_NOTICE_CLAIM_NOT_ENOUGH_REQUIRE = "CHAPTER_NOTICE_CLAIM_NOT_ENOUGH_REQUIRE";
inline constexpr const char* NEED_MORE_KEY_CHALLENGE = "NEED_MORE_KEY_CHALLENGE";
inline constexpr const char* NEED_MORE_TICKET = "NEED_MORE_TICKET";
inline constexpr const char* MARKET_BUY_SUCCESS = "MARKET_BUY_SUCCESS";

}  // namespace StringDictionary
