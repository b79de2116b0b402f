#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/enum.h"

namespace Zelkor::Mediation {

ENUM(BannerSize, BANNER, LARGE, RECTANGLE, SMART, CUSTOM);
ENUM(BannerPosition, TOP_LEFT, TOP_CENTER, TOP_RIGHT, CENTERED, CENTER_LEFT, CENTER_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER,
     BOTTOM_RIGHT);

// What is known of one ad.
struct AdInfo {
  std::string ToString() const;

  std::string auctionId, adUnit, country, ab, segmentName, adNetwork, instanceName, instanceId;
  std::optional<double> revenue;
  std::string precision;
  std::optional<double> lifetimeRevenue;
  std::string encryptedCPM;
};

// What is known of one paid showing.
struct ImpressionData : AdInfo {
  std::string ToString() const;

  std::string placement;
  std::optional<int> conversionValue;
  std::string allData;
};

// The text is the placement on completion and the reason on failure. The AdInfo may be null.
using AdCallback = std::function<void(const std::string&, const AdInfo*)>;

}  // namespace Zelkor::Mediation

using Zelkor::Mediation::AdInfo;
