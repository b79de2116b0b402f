#pragma once

#include "platform/ads/banner_view.h"
#include "services/ads/ad_info.h"

// Between the provider's values and the game's records.
namespace Zelkor::Mediation::AdmobHelper {

// The revenue is the provider's integer, unscaled.
AdInfo Convert(const AdValue& value);
ImpressionData ConvertToImpression(const AdValue& value);

AdSize GetBannerSize(BannerSize size);
AdPosition GetBannerPosition(BannerPosition position);

}  // namespace Zelkor::Mediation::AdmobHelper
