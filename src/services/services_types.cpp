/*
 * Adds the components for ads, analytics, country lookup, remote values and the opening scene to
 * the type registry that the caller passes in.
 */
#include "services/services_types.h"

#include "services/ads/ads_event_executor.h"
#include "services/ads/ads_handler.h"
#include "services/analytics/analytics_handler.h"
#include "services/country/localization_by_ip_address.h"
#include "services/remote/game_rc.h"
#include "services/start/root_scene.h"

void AddServicesTypes(Types& types) {
  types.Add<RootScene, GameFireBaseAnalytics, GameRC, LocalizationByIPAddress>();
  types.Add<Zelkor::Mediation::AdmobMediation, Zelkor::Mediation::AdsEventExecutor>();
}
