#pragma once

#include <memory>

#include "framework/core/game_analytics.h"
#include "framework/core/singleton.h"

class AnalyticsLog;

// Sends what GameAnalytics is told to the analytics log, for the rest of the run: also once its scene is gone.
class GameFireBaseAnalytics : public Singleton<GameFireBaseAnalytics>, public IAnalytics {
 public:
  // The event is written at the end of the frame, or dropped with an error line if the log cannot be used then.
  void Report(const std::string& message) override { sender->Report(message); }
  // Null until an event has been written.
  AnalyticsLog*& app() { return sender->app1; }

 private:
  // The part that the facade keeps alive.
  struct Sender : IAnalytics, std::enable_shared_from_this<Sender> {
    void Report(const std::string& message) override;

    AnalyticsLog* app1 = nullptr;
  };

  void OnCreate() override;

  std::shared_ptr<Sender> sender = std::make_shared<Sender>();
};
