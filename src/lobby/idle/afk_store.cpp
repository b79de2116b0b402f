/*
 * Turns the idle rewards' state into preferences and back, keeping nothing in memory, so each read
 * sees the last write. Counts and flags are integers, while moments are decimal text, since Unix
 * milliseconds outgrow a 32-bit integer. Damaged text becomes a fallback here, which spares the
 * callers from parsing.
 */
#include "lobby/idle/afk_store.h"

#include <limits>

#include "engine/core/parse_number.h"
#include "engine/core/utc_text.h"
#include "engine/store/prefs.h"

namespace AFKStore {
namespace {

constexpr const char* STR_DAY_LOGIN = "loginday";
constexpr const char* STR_FREE_QUICK_AFK_NUMBER = "freequickafknumber";
constexpr const char* STR_QUICK_AFK_NUMBER_TODAY = "afknumbertoday";
constexpr const char* STR_FIRST_COLLECT = "firstafkcollect";
constexpr const char* STR_LAST_TIME_COLLECT = "lasttimecollect";
constexpr const char* STR_LAST_TIME_COUNTED = "lasttimecounted";
constexpr const char* STR_LAST_TIME_COLLECT_AHEAD = "lasttimecollectahead";
constexpr const char* STR_DATE_FORMAT = "{:%Y%m%d}";

// The day turns at UTC midnight, wherever the player is.
std::string Today() { return UtcText(STR_DATE_FORMAT); }

// A stored moment that cannot be a real one is none.
std::optional<int64_t> ReadMoment(const char* key) {
  const std::optional<int64_t> time = ParseNumber<int64_t>(Prefs::GetString(key));
  // Both ends are allowed: 0 and kLatestTime pass, while -1 and kLatestTime + 1 count as none.
  return time && *time >= 0 && *time <= kLatestTime ? time : std::nullopt;
}

}  // namespace

bool IsFirstLoginToday() { return Prefs::GetString(STR_DAY_LOGIN) != Today(); }
void SetIsFirstLoginToday(bool first) { Prefs::SetString(STR_DAY_LOGIN, first ? "" : Today()); }

int64_t LastTimeCollect() {
  // The fallback lies further back than any cap, so the manager's cap test catches it before the
  // claim time is subtracted, which would overflow. No range is checked here, unlike in
  // ReadMoment.
  return ParseNumber<int64_t>(Prefs::GetString(STR_LAST_TIME_COLLECT)).value_or(std::numeric_limits<int64_t>::min());
}

void SetLastTimeCollect(int64_t time) { Prefs::SetString(STR_LAST_TIME_COLLECT, std::to_string(time)); }

std::optional<int64_t> CountedTo() { return ReadMoment(STR_LAST_TIME_COUNTED); }

void SetCountedTo(int64_t time) { Prefs::SetString(STR_LAST_TIME_COUNTED, std::to_string(time)); }

std::optional<int64_t> TakeLastTimeCollectAhead() {
  const std::optional<int64_t> time = ReadMoment(STR_LAST_TIME_COLLECT_AHEAD);
  // Deleted even when unreadable, so a second call finds nothing and the time is carried over at
  // most once.
  Prefs::Delete(STR_LAST_TIME_COLLECT_AHEAD);
  return time;
}

// A missing flag means that nothing has been claimed yet.
bool IsFirstCollect() { return Prefs::GetInt(STR_FIRST_COLLECT, 1) == 1; }
void SetIsFirstCollect(bool first) { Prefs::SetInt(STR_FIRST_COLLECT, first ? 1 : 0); }

int FreeNumberQuickToday(int allowance) { return Prefs::GetInt(STR_FREE_QUICK_AFK_NUMBER, allowance); }
void SetFreeNumberQuickToday(int count) { Prefs::SetInt(STR_FREE_QUICK_AFK_NUMBER, count); }
int NumberQuickToday(int allowance) { return Prefs::GetInt(STR_QUICK_AFK_NUMBER_TODAY, allowance); }
void SetNumberQuickToday(int count) { Prefs::SetInt(STR_QUICK_AFK_NUMBER_TODAY, count); }

}  // namespace AFKStore
