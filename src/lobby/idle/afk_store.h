#pragma once

#include <cstdint>
#include <optional>

// The six preferences of the idle rewards.
namespace AFKStore {

// Whether today's UTC date has yet to be noted.
bool IsFirstLoginToday();
void SetIsFirstLoginToday(bool first);

// Unix milliseconds. A time that is missing or unreadable is the earliest there is.
int64_t LastTimeCollect();
void SetLastTimeCollect(int64_t time);
// Unix milliseconds: the clock's reading when it was first seen behind the claim time. Nothing when it is missing
// or unreadable.
std::optional<int64_t> AheadSince();
void SetAheadSince(int64_t time);
void ForgetAheadSince();

bool IsFirstCollect();
void SetIsFirstCollect(bool first);

// The quick claims that are left: at first the whole allowance.
int FreeNumberQuickToday(int allowance);
void SetFreeNumberQuickToday(int count);
int NumberQuickToday(int allowance);
void SetNumberQuickToday(int count);

}  // namespace AFKStore
