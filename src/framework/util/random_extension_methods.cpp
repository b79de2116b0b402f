#include "framework/util/random_extension_methods.h"

int64_t RandomExtensionMethods::NextLong(RandomSource& random, int64_t min, int64_t max) {
  if (max <= min) throw std::out_of_range("max must be > min!");
  constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();
  const uint64_t range = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
  // Draws above the last whole multiple of the range would favour its low end.
  const uint64_t fairLimit = kTop - (kTop % range + 1) % range;
  uint64_t draw = 0;
  do {
    draw = random.Bits();
  } while (draw > fairLimit);
  return static_cast<int64_t>(draw % range + static_cast<uint64_t>(min));
}
