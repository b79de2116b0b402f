/*
 * Formats ad records as readable text. Both ToString methods build on Audience and Earnings, so a
 * field added to either of those shows up in both results.
 */
#include "services/ads/ad_info.h"

#include <fmt/format.h>

namespace Zelkor::Mediation {
namespace {

// An unset number prints as nothing, which keeps it apart from zero: "conversionValue=" against
// "conversionValue=0".
template <class Number>
std::string OrEmpty(const std::optional<Number>& number) {
  return number ? fmt::to_string(*number) : "";
}

std::string Audience(const AdInfo& ad) {
  return fmt::format("auctionId='{}', adUnit='{}', country='{}', ab='{}', segmentName='{}'", ad.auctionId, ad.adUnit,
                     ad.country, ad.ab, ad.segmentName);
}

std::string Earnings(const AdInfo& ad) {
  return fmt::format(
      "adNetwork='{}', instanceName='{}', instanceId='{}', revenue={}, precision='{}', lifetimeRevenue={}, "
      "encryptedCPM='{}'",
      ad.adNetwork, ad.instanceName, ad.instanceId, OrEmpty(ad.revenue), ad.precision, OrEmpty(ad.lifetimeRevenue),
      ad.encryptedCPM);
}

}  // namespace

std::string AdInfo::ToString() const { return fmt::format("AdInfo {{{}, {}}}", Audience(*this), Earnings(*this)); }

// This hides AdInfo::ToString rather than overriding it, so a call through an AdInfo reference
// leaves out the placement, conversionValue and allData.
std::string ImpressionData::ToString() const {
  return fmt::format("ImpressionData{{{}, placement='{}', {}, conversionValue={}, allData='{}'}}", Audience(*this),
                     placement, Earnings(*this), OrEmpty(conversionValue), allData);
}

}  // namespace Zelkor::Mediation
