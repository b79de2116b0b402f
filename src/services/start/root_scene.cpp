/*
 * On its first frame sets the language to English, starts ad mediation and reports a login.
 */
#include "services/start/root_scene.h"

#include "engine/words/words.h"
#include "framework/core/game_analytics.h"
#include "platform/analytics/analytics_events.h"
#include "services/ads/ad_mediation.h"

void RootScene::OnStart() {
  Words::SetLanguage("en");
  AdMediation::Init();
  GameAnalytics::Report(AnalyticsEvents::kLogin);
}
