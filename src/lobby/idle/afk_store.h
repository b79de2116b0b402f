#pragma once

#include <cstdint>

// The five preferences of the idle rewards.
namespace AFKStore {

// Whether today's UTC date has yet to be noted.
bool IsFirstLoginToday();
void SetIsFirstLoginToday(bool first);

// Unix milliseconds. A time that is missing or unreadable is the earliest there is.
int64_t LastTimeCollect();
void SetLastTimeCollect(int64_t time);

bool IsFirstCollect();
void SetIsFirstCollect(bool first);

// The quick claims that are left: at first the whole allowance.
int FreeNumberQuickToday(int allowance);
void SetFreeNumberQuickToday(int count);
int NumberQuickToday(int allowance);
void SetNumberQuickToday(int count);

}  // namespace AFKStore
