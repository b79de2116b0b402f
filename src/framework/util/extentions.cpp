#include "framework/util/extentions.h"

#include <charconv>
#include <unordered_map>

#include "engine/core/delayed_call.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace Extentions {
namespace {

constexpr int64_t kThousand = 1'000, kMillion = 1'000'000, kBillion = 1'000'000'000;

std::string Grouped(int64_t num) {
  std::string text = std::to_string(num);
  const std::ptrdiff_t firstDigit = num < 0 ? 1 : 0;
  for (std::ptrdiff_t at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
  return text;
}

// A float is read to its seven sure digits and then rounded half up, as a person would: 1.125 is 1.13.
std::string TwoDecimals(int64_t num, int64_t unit, char suffix) {
  const float share = static_cast<float>(num) / static_cast<float>(unit);
  const double lastSureDigit = std::pow(10.0, std::floor(std::log10(share)) - 6);
  const auto hundredths = std::llround((share + std::min(lastSureDigit / 2, 1e-3)) * 100);
  return fmt::format("{}.{:02}{}", hundredths / 100, hundredths % 100, suffix);
}

std::string InUnits(int64_t num, int64_t unit, char suffix) {
  return num % unit < unit / 100 ? fmt::format("{}{}", num / unit, suffix) : TwoDecimals(num, unit, suffix);
}

struct DictionaryKeys {
  std::unordered_map<int, std::string> cachedDictionaryKeys;
};

}  // namespace

std::string ToShortString(int64_t num) {
  if (num < kMillion) return Grouped(num);
  return num < kBillion ? InUnits(num, kMillion, 'M') : TwoDecimals(num, kBillion, 'B');
}

std::string ToShortString(float num) {
  constexpr float kLargest = 9e18f;
  return ToShortString(std::isnan(num) ? 0 : static_cast<int64_t>(std::clamp(num, -kLargest, kLargest)));
}

std::string ToShortStringK(int64_t num) {
  return num >= kThousand && num < kMillion ? InUnits(num, kThousand, 'K') : ToShortString(num);
}

std::string GetFormattedTimerShort(std::chrono::milliseconds span) {
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string MinToHoursString(int minutes) {
  return fmt::format("{0} hour(s) and {1} minute(s)", minutes / 60, minutes % 60);
}

RoutineId StartDelayAction(Component& mono, float time, Action callback) {
  return mono.After(time, std::move(callback));
}

RoutineId StartActionEndOfFrame(Component& mono, Action callback) {
  return mono.After(Wait::EndOfFrame(), std::move(callback));
}

Routine Delay(Action callBack, float time) { return DelayedCall(Wait::Seconds(time), std::move(callBack)); }

Routine DelayEndOfFrame(Action callBack) { return DelayedCall(Wait::EndOfFrame(), std::move(callBack)); }

Vec3 GetWorldPosition(const Object& rect) { return {rect.ToWorld()(rect.Position()), rect.Position().z}; }

void MoveTransformWithoutPhysic(Object& transform, Vec2 direct, float speed) {
  if (speed <= 0) return;
  const Vec3 step(Time::Delta() * speed * direct.x, speed * 0.5f * Time::Delta() * direct.y, 0);
  transform.SetPosition(transform.Position() + step);
}

void MoveTransformWithPhysic(Object& transform, Vec3 direct, float speed) {
  transform.SetPosition(transform.Position() + Vec3(Time::kFixedStep * speed * Vec2(direct), 0));
}

bool CheckClickArea(Vec3 mouseWorldPos, Vec3 unitPos, float width, float heigh, float offsetH, float offsetW) {
  return std::abs(mouseWorldPos.y - (unitPos.y + offsetH)) <= heigh / 2 &&
         std::abs(mouseWorldPos.x - (unitPos.x + offsetW)) <= width / 2;
}

bool CheckCircleRectangleIntersect(float cx, float cy, float r, float rx1, float ry1, float rx2, float ry2) {
  const float dx = cx - std::clamp(cx, std::min(rx1, rx2), std::max(rx1, rx2));
  const float dy = cy - std::clamp(cy, std::min(ry1, ry2), std::max(ry1, ry2));
  return dx * dx + dy * dy <= r * r;
}

float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
  const float side = glm::dot(glm::cross(fwd, up), targetDir);
  return side > 0 ? 1.f : side < 0 ? -1.f : 0.f;
}

int32_t ToEnumValue(const EnumInfo& info, std::string_view value) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& member : info.Members()) {
    if (std::ranges::equal(member.name, value, {}, lower, lower)) return member.value;
  }
  throw std::invalid_argument(fmt::format("'{}' is no member of the enum", value));
}

std::optional<int> ParseInt(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

const std::string& ToDictionaryKey(int number) {
  std::string& key = PerRun<DictionaryKeys>().cachedDictionaryKeys[number];
  if (key.empty()) key = fmt::format("{}{}", PREFIX_DICTIONARY_KEY, number);
  return key;
}

int ToDictionaryIntValue(std::string_view stringID) {
  return ParseInt(stringID.substr(std::min(PREFIX_DICTIONARY_KEY.size(), stringID.size()))).value_or(-1);
}

int DictKeyToInt(std::string_view dictKey) {
  if (const auto number = ParseInt(dictKey.substr(1))) return *number;
  throw std::invalid_argument(fmt::format("'{}' is no dictionary key", dictKey));
}

int Fib(int n) {
  constexpr int kLastThatFits = 46;
  if (n > kLastThatFits) return std::numeric_limits<int>::max();
  int previous = 1, current = 1;
  for (int i = 2; i < n; ++i) current += std::exchange(previous, current);
  return current;
}

}  // namespace Extentions
