#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/enum.h"

ENUM(AnalyticsStatus, Available, UnavailableFile);

// Events, one JSON line each, in analytics.jsonl in the data folder. They never leave the machine.
class AnalyticsLog {
 public:
  // A full file becomes analytics.old.jsonl, replacing the one before.
  static constexpr uintmax_t kMaxFileBytes = 128 * 1024;

  static AnalyticsLog& Default();
  // Makes room for an event if need be, and answers whether one can be written: at the end of the frame,
  // or when the game quits.
  static void CheckAndFix(std::function<void(AnalyticsStatus)> onChecked);

  void LogEvent(std::string_view name) const;
};
