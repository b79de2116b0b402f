/*
 * Stateless mappings from the provider's paid values to the game's records, and from the game's
 * banner settings to the provider's. Several settings share one result, so the banner mappings
 * cannot be reversed.
 */
#include "services/ads/ad_conversions.h"

namespace Zelkor::Mediation::AdmobHelper {

AdInfo Convert(const AdValue& value) {
  // 2500000 micros gives a revenue of 2500000.0. The other fields keep their defaults.
  return {.revenue = static_cast<double>(value.micros), .precision = ToString(value.precision)};
}

ImpressionData ConvertToImpression(const AdValue& value) { return {Convert(value)}; }

AdSize GetBannerSize(BannerSize size) {
  if (size == BannerSize::RECTANGLE) return AdSize::MediumRectangle;
  // SMART and CUSTOM also end as Banner.
  return size == BannerSize::LARGE ? AdSize::Leaderboard : AdSize::Banner;
}

AdPosition GetBannerPosition(BannerPosition position) {
  switch (position) {
    case BannerPosition::TOP_LEFT:
      return AdPosition::TopLeft;
    case BannerPosition::TOP_CENTER:
      return AdPosition::Top;
    case BannerPosition::TOP_RIGHT:
      return AdPosition::TopRight;
    case BannerPosition::CENTERED:
    case BannerPosition::CENTER_LEFT:
    case BannerPosition::CENTER_RIGHT:
      // The side is lost here: all three middle positions become Center.
      return AdPosition::Center;
    case BannerPosition::BOTTOM_LEFT:
      return AdPosition::BottomLeft;
    case BannerPosition::BOTTOM_RIGHT:
      return AdPosition::BottomRight;
    default:
      // BOTTOM_CENTER arrives here.
      return AdPosition::Bottom;
  }
}

}  // namespace Zelkor::Mediation::AdmobHelper
