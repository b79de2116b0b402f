#pragma once

// The standard names under which events are recorded.
namespace AnalyticsEvents {

inline constexpr char kLogin[] = "login";
inline constexpr char kLevelStart[] = "level_start";
inline constexpr char kLevelEnd[] = "level_end";
inline constexpr char kLevelUp[] = "level_up";
inline constexpr char kTutorialBegin[] = "tutorial_begin";
inline constexpr char kTutorialComplete[] = "tutorial_complete";
inline constexpr char kPurchase[] = "purchase";

}  // namespace AnalyticsEvents
