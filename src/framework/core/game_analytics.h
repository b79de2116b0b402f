#pragma once

#include <string>

#include "framework/core/handler_manager.h"

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void Report(const std::string& message) = 0;
};

class AnalyticsDefault : public IAnalytics {
 public:
  void Report(const std::string& message) override { Log::Info("{}", message); }
};

// Reports an event by name (see AnalyticsEvents). No parameters are ever sent.
class GameAnalytics : public Zelkor::Mediation::HandlerManager<GameAnalytics, IAnalytics, AnalyticsDefault> {
 public:
  static void Report(std::string_view message) { CurrentHandler().Report(std::string(message)); }
};
