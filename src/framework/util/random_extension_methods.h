#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "framework/util/extentions.h"

namespace RandomExtensionMethods {

// `count` different elements, or the list itself when all are asked for. Nothing, and an error in the
// log, when it does not hold that many.
template <class T>
std::optional<std::vector<T>> GetRandomElements(std::vector<T> list, int count) {
  if (count == std::ssize(list)) return list;
  std::vector<T> taken;
  for (const T& element : Extentions::Shuffle(list)) {
    if (std::ssize(taken) < count && std::ranges::find(taken, element) == taken.end()) taken.push_back(element);
  }
  if (std::ssize(taken) == count) return taken;
  Log::Error("GetRandomElements : out of range");
  return std::nullopt;
}

// Uniform from `min` up to but without `max`.
int64_t NextLong(RandomSource& random, int64_t min, int64_t max);
inline int64_t NextLong(RandomSource& random, int64_t max) { return NextLong(random, 0, max); }
inline int64_t NextLong(RandomSource& random) {
  return NextLong(random, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

}  // namespace RandomExtensionMethods
