/*
 * Formats the Time::Utc clock; a malformed pattern throws at run time.
 */
#include "engine/core/utc_text.h"

#include <fmt/chrono.h>

#include "engine/core/time.h"

std::string UtcText(std::string_view format) {
  return fmt::format(fmt::runtime(format), fmt::gmtime(std::chrono::system_clock::to_time_t(Time::Utc())));
}
