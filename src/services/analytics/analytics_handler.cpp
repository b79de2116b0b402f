/*
 * Registers a sender with the analytics facade, which writes each message to the log once its
 * dependencies have been checked.
 */
#include "services/analytics/analytics_handler.h"

#include "platform/analytics/analytics_log.h"

void GameFireBaseAnalytics::OnCreate() { GameAnalytics::SetHandler(sender); }

void GameFireBaseAnalytics::Sender::Report(const std::string& message) {
  // The callback shares ownership of the sender, which therefore lives until the check answers.
  AnalyticsLog::CheckAndFix([self = shared_from_this(), message](AnalyticsStatus status) {
    if (status != AnalyticsStatus::Available) {
      Log::Error("Could not resolve the analytics dependencies: {}", ToString(status));
      return;
    }
    self->app1 = &AnalyticsLog::Default();
    self->app1->LogEvent(message);
  });
}
