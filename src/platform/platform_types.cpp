/*
 * Registers the consent screen and the ad screens with the given registry.
 */
#include "platform/platform_types.h"

#include "platform/ads/ad_screens.h"

void AddPlatformTypes(Types& types) { types.Add<ConsentScreen, AdScreen, AdBannerScreen, AdInspectorScreen>(); }
