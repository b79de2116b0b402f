/*
 * Turns the engine's UTC clock into the tick counts, ids and day number that saves hold, keeping
 * the last id for the run.
 */
#include "data/save/timestamps.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/core/time.h"

using namespace std::chrono;

namespace {

int64_t TicksSince(year first) {
  using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
  return Ticks(Time::Utc() - sys_days{first / 1 / 1}).count();
}

struct LastId {
  int64_t value = 0;
};

}  // namespace

int64_t Timestamps::FileTimeNow() { return TicksSince(year{1601}); }

int64_t Timestamps::NewId() {
  int64_t& last = PerRun<LastId>().value;
  // With the clock at 500 ticks and the last id at 400, two calls in one frame give 500 and 501.
  last = std::max(last + 1, TicksSince(year{1}));
  return last;
}

int Timestamps::DayOfMonth() {
  return static_cast<int>(static_cast<unsigned>(year_month_day{floor<days>(Time::Utc())}.day()));
}
