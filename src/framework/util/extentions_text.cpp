/*
 * Turns amounts and durations into short text. The public functions pick a unit by size, then
 * leave the digits to Grouped, InUnits or TwoDecimals.
 */
#include <fmt/format.h>

#include "framework/util/extentions.h"

namespace Extentions {
namespace {

constexpr int64_t kThousand = 1'000, kMillion = 1'000'000, kBillion = 1'000'000'000;

std::string Grouped(int64_t num) {
  std::string text = std::to_string(num);
  const std::ptrdiff_t firstDigit = num < 0 ? 1 : 0;
  // Stopping at the first digit keeps -123 from becoming -,123.
  for (std::ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
  return text;
}

// A float is read to its seven sure digits and then rounded half up, as a person would: 1.125 is 1.13.
std::string TwoDecimals(int64_t num, int64_t unit, char suffix) {
  const float share = static_cast<float>(num) / static_cast<float>(unit);
  const double lastSureDigit = std::pow(10.0, std::floor(std::log10(share)) - 6);
  // The nudge lifts values that a float holds slightly low: 1.005 is stored as 1.00499999 and
  // still gives 1.01. From 10,000 units up it is capped at a thousandth.
  const auto hundredths = std::llround((share + std::min(lastSureDigit / 2, 1e-3)) * 100);
  return fmt::format("{}.{:02}{}", hundredths / 100, hundredths % 100, suffix);
}

std::string InUnits(int64_t num, int64_t unit, char suffix) {
  // A remainder below a hundredth of the unit drops the decimals: 2,005,000 is 2M, while 2,500,000
  // is 2.50M.
  return num % unit < unit / 100 ? fmt::format("{}{}", num / unit, suffix) : TwoDecimals(num, unit, suffix);
}

}  // namespace

std::string ToShortString(int64_t num) {
  // Negative numbers all end here, so TwoDecimals never takes the logarithm of one.
  if (num < kMillion) return Grouped(num);
  return num < kBillion ? InUnits(num, kMillion, 'M') : TwoDecimals(num, kBillion, 'B');
}

std::string ToShortString(float num) {
  constexpr float kLargest = 9e18f;
  // Converting NaN or a float beyond the int64_t range is undefined, hence the zero and the clamp.
  return ToShortString(std::isnan(num) ? 0 : static_cast<int64_t>(std::clamp(num, -kLargest, kLargest)));
}

std::string ToShortStringK(int64_t num) {
  return num >= kThousand && num < kMillion ? InUnits(num, kThousand, 'K') : ToShortString(num);
}

std::string GetFormattedTimerShort(std::chrono::milliseconds span) {
  // Part seconds are cut off, so 1,999 ms shows as 00:00:01.
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string MinToHoursString(int minutes) {
  return fmt::format("{0} hour(s) and {1} minute(s)", minutes / 60, minutes % 60);
}

}  // namespace Extentions
