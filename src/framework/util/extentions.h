#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "framework/util/debug_custom.h"

class Image;

ENUM(EdgeScreenType, NONE, LEFT, RIGHT, BOTTOM, TOP);

// Small utilities that every layer uses.
namespace Extentions {

// ---- Numbers and times. Always with "," and ".", whatever the locale.

// 999,999 then 1M, 2.50M, 1.50B.
std::string ToShortString(int64_t num);
inline std::string ToShortString(int num) { return ToShortString(int64_t{num}); }
std::string ToShortString(float num);
// The same with a step for thousands: 999, 1K, 1.50K.
std::string ToShortStringK(int64_t num);
// 26:03:04: hours do not wrap into days.
std::string GetFormattedTimerShort(std::chrono::milliseconds span);
std::string MinToHoursString(int minutes);
inline int MillisecondsToMin(int64_t ms) { return static_cast<int>(ms / 60000); }
inline int MillisecondsToSeconds(int64_t ms) { return static_cast<int>(ms / 1000); }
inline int64_t MinToMilliSeconds(int minutes) { return int64_t{minutes} * 60000; }

// ---- Delayed calls. None is made if `mono` is deactivated or destroyed first.

RoutineId StartDelayAction(Component& mono, float time, Action callback);
RoutineId StartActionEndOfFrame(Component& mono, Action callback);
Routine Delay(Action callBack, float time);
Routine DelayEndOfFrame(Action callBack);
// Adds `fillValue` to the image's fill in time × fps equal steps, one a frame.
void StartFillImageSmooth(Component& mono, Image& img, float time, float fillValue, int fps = 30);

// ---- Positions.

// The world point under a screen point, with z = 0.
Vec3 GetMouseWorldPos(Vec3 mousePos);
Vec2 GetMouseWorldPos(Vec2 mousePos);
Vec3 GetWorldPosition(const Object& rect);
// One frame's step. The field is seen at a slant, so y moves at half the speed.
void MoveTransformWithoutPhysic(Object& transform, Vec2 direct, float speed);
// One fixed step.
void MoveTransformWithPhysic(Object& transform, Vec3 direct, float speed);
EdgeScreenType CheckTriggerEdgeScreen(const Object& transform);
// Edges count. The vertical offset comes first.
bool CheckClickArea(Vec3 mouseWorldPos, Vec3 unitPos, float width, float heigh, float offsetH, float offsetW);
// The rectangle's corners may come in either order.
bool CheckCircleRectangleIntersect(float cx, float cy, float r, float rx1, float ry1, float rx2, float ry2);
float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);

// ---- Random picks. One that is impossible throws.

template <class T>
const T& GetRandomElement(const std::vector<T>& list, int indexExcep = -1) {
  const auto count = static_cast<int>(list.size());
  DebugCustom::Assert(count > (indexExcep == 0 ? 1 : 0), "GetRandomElement : nothing to pick from");
  int index = 0;
  do {
    index = Random::Range(0, count);
  } while (index == indexExcep);
  return list[static_cast<size_t>(index)];
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
  for (auto n = static_cast<int>(list.size()); n > 1; --n) {
    std::iter_swap(list.begin() + Random::Range(0, n), list.begin() + n - 1);
  }
  return list;
}

// ---- Enums and dictionary keys.

inline constexpr std::string_view PREFIX_DICTIONARY_KEY = "k-";

int32_t ToEnumValue(const EnumInfo& info, std::string_view value);
// Ignores case. Throws when there is no such member.
template <NamedEnum T>
T ToEnum(std::string_view value) {
  return static_cast<T>(ToEnumValue(InfoOf(T{}), value));
}

inline bool NotEquals(std::string_view value, std::string_view pair) { return value != pair; }
std::optional<int> ParseInt(std::string_view text);
// "k-7"
const std::string& ToDictionaryKey(int number);
// -1 for a malformed key.
int ToDictionaryIntValue(std::string_view stringID);
// The number after the first character. Throws for a malformed key.
int DictKeyToInt(std::string_view dictKey);

// Turns bare numbers among the keys into dictionary keys. Of two that meet, the first stays.
template <class T>
std::map<std::string, T> ValidateDictionaryType(const std::map<std::string, T>& dict) {
  std::map<std::string, T> validated;
  DebugCustom::Log("[Validate] Before=", dict);
  for (const auto& [key, value] : dict) {
    const std::optional<int> number = ParseInt(key);
    validated.emplace(number ? ToDictionaryKey(*number) : key, value);
  }
  DebugCustom::Log("[Validate] After=", validated);
  return validated;
}

// 1, 1, 2, 3, 5 from n = 1. It stops at the largest int.
int Fib(int n);

}  // namespace Extentions
