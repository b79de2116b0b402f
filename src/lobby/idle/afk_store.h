#pragma once

#include <cstdint>
#include <optional>

// The preferences of the idle rewards.
namespace AFKStore {

// Whether today's UTC date has yet to be noted.
bool IsFirstLoginToday();
void SetIsFirstLoginToday(bool first);

// The last millisecond of the year 9999: no machine's clock reads later, and a stored moment past it is damaged.
inline constexpr int64_t kLatestTime = 253'402'300'799'999;

// Unix milliseconds. A time that is missing or unreadable is the earliest there is.
int64_t LastTimeCollect();
void SetLastTimeCollect(int64_t time);
// Unix milliseconds: the furthest moment up to which idle time has been counted. Nothing when it is missing,
// unreadable or past any real date.
std::optional<int64_t> CountedTo();
void SetCountedTo(int64_t time);
// What an earlier version kept beside the claim time: the clock's reading when it was first seen behind it, from
// which it counted. Read once, and forgotten. Nothing when it is missing, unreadable or past any real date.
std::optional<int64_t> TakeLastTimeCollectAhead();

bool IsFirstCollect();
void SetIsFirstCollect(bool first);

// The quick claims that are left: at first the whole allowance.
int FreeNumberQuickToday(int allowance);
void SetFreeNumberQuickToday(int count);
int NumberQuickToday(int allowance);
void SetNumberQuickToday(int count);

}  // namespace AFKStore
