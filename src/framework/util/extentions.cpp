/*
 * Holds the helpers that need neither the camera nor the UI: delayed calls, movement, hit areas,
 * enum and key parsing, and Fib. They stand alone except for the key functions, which share the
 * prefix and a per-run cache of finished keys.
 */
#include "framework/util/extentions.h"

#include <unordered_map>

#include "engine/core/delayed_call.h"
#include "engine/core/parse_number.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace Extentions {
namespace {

struct DictionaryKeys {
  std::unordered_map<int, std::string> cachedDictionaryKeys;
};

}  // namespace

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
  // At speed 4, direction (1, 1) and a frame of 0.02 s, the step is 0.08 across and 0.04 up.
  if (speed <= 0) return;
  const Vec3 step(Time::Delta() * speed * direct.x, speed * 0.5f * Time::Delta() * direct.y, 0);
  transform.SetPosition(transform.Position() + step);
}

void MoveTransformWithPhysic(Object& transform, Vec3 direct, float speed) {
  // The direction's z is dropped, so depth stays as it was.
  transform.SetPosition(transform.Position() + Vec3(Time::kFixedStep * speed * Vec2(direct), 0));
}

bool CheckClickArea(Vec3 mouseWorldPos, Vec3 unitPos, float width, float heigh, float offsetH, float offsetW) {
  return std::abs(mouseWorldPos.y - (unitPos.y + offsetH)) <= heigh / 2 &&
         std::abs(mouseWorldPos.x - (unitPos.x + offsetW)) <= width / 2;
}

bool CheckCircleRectangleIntersect(float cx, float cy, float r, float rx1, float ry1, float rx2, float ry2) {
  // Clamping the centre gives the rectangle's nearest point. A centre at x = 5 beside a rectangle
  // from 0 to 3 has dx = 2, so at the same height a radius of 2 just touches.
  const float dx = cx - std::clamp(cx, std::min(rx1, rx2), std::max(rx1, rx2));
  const float dy = cy - std::clamp(cy, std::min(ry1, ry2), std::max(ry1, ry2));
  return dx * dx + dy * dy <= r * r;
}

float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
  // With forward +z and up +y, a target at +x gives -1, and one in the plane of the two gives 0.
  const float side = glm::dot(glm::cross(fwd, up), targetDir);
  return side > 0 ? 1.f : side < 0 ? -1.f : 0.f;
}

int32_t ToEnumValue(const EnumInfo& info, std::string_view value) {
  // Taking the letter as unsigned char matters, because std::tolower is undefined for negative
  // values.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& member : info.Members()) {
    if (std::ranges::equal(member.name, value, {}, lower, lower)) return member.value;
  }
  throw std::invalid_argument(fmt::format("'{}' is no member of the enum", value));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

const std::string& ToDictionaryKey(int number) {
  // An empty entry is one not made yet. The returned reference survives later insertions, since an
  // unordered_map does not move its elements when it grows.
  std::string& key = PerRun<DictionaryKeys>().cachedDictionaryKeys[number];
  if (key.empty()) key = fmt::format("{}{}", PREFIX_DICTIONARY_KEY, number);
  return key;
}

int ToDictionaryIntValue(std::string_view stringID) {
  // Limiting the start to the text's length makes a short key parse as empty and end as -1, where
  // substr would otherwise throw.
  return ParseInt(stringID.substr(std::min(PREFIX_DICTIONARY_KEY.size(), stringID.size()))).value_or(-1);
}

int DictKeyToInt(std::string_view dictKey) {
  if (const auto number = ParseInt(dictKey.substr(1))) return *number;
  throw std::invalid_argument(fmt::format("'{}' is no dictionary key", dictKey));
}

int Fib(int n) {
  // The 46th number is 1,836,311,903, and the 47th would overflow an int.
  constexpr int kLastThatFits = 46;
  if (n > kLastThatFits) return std::numeric_limits<int>::max();
  int previous = 1, current = 1;
  // For n = 5, current goes 2, 3, 5. For n of 2 or less the loop does not run and the result is 1.
  for (int i = 2; i < n; ++i) current += std::exchange(previous, current);
  return current;
}

}  // namespace Extentions
