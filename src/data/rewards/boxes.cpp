#include "data/rewards/boxes.h"

#include <limits>

#include "engine/core/app.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace {

// A stream of its own, so that loading a table or showing a price never changes what the rules draw.
struct BoxIds {
  RandomSource source{~App::Options().seed};
};

}  // namespace

ConsumableBoxData::ConsumableBoxData(ConsumableType type, int amount) : BoxData{amount}, consumable(type) {
  id = PerRun<BoxIds>().source.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int QuantityOf(const AnyBox& box) {
  return std::visit([](const BoxData& any) { return any.quantity; }, box);
}

std::vector<AnyBox> ToBoxes(std::span<const ConsumableBoxData> currencies, std::span<const CardBoxData> cards) {
  std::vector<AnyBox> boxes(currencies.begin(), currencies.end());
  boxes.insert(boxes.end(), cards.begin(), cards.end());
  return boxes;
}
