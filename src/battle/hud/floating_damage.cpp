/*
 * Shows a number that rises and swells over a unit, then returns itself for reuse. TakeFromPool
 * hands one out, DoShow starts its two tweens, and the end of the move puts it back. A number that
 * is taken but never shown therefore stays out of the pool.
 */
#include "battle/hud/floating_damage.h"

#include "data/config/dynamic_value.h"
#include "engine/animation/tween.h"
#include "engine/core/object_pool.h"
#include "framework/util/extentions.h"

namespace {

constexpr float kRise = 0.4f;
constexpr float kRiseSeconds = 0.35f;
constexpr float kSwell = 1.25f;
constexpr float kSwellSeconds = 0.28f;

// The numbers themselves belong to the scene, and go with it.
struct Numbers {
  Ref<const FloatingDamage> source;
  ObjectPool<FloatingDamage> pool{{
      .create = [this] { return Ref(&Instantiate(*source)); },
      .onTake = [](FloatingDamage& number) { number.Owner().SetActive(true); },
      .onRelease = [](FloatingDamage& number) { number.Owner().SetActive(false); },
      .collectionChecks = false,
      .maxSize = std::numeric_limits<int>::max(),
  }};
};

}  // namespace

FloatingDamage& FloatingDamage::TakeFromPool(const FloatingDamage& source) {
  auto& numbers = PerRun<Numbers>();
  // Must be set before Take, which copies it when no number is idle.
  numbers.source = &source;
  return *numbers.pool.Take();
}

float FloatingDamage::GetTopHead(UnitSize size) {
  return size == UnitSize::Mini ? 1.2f : size == UnitSize::Medium ? 1.7f : 2.2f;
}

void FloatingDamage::DoShow(Vec3 unitPos, UnitSize size) {
  const Vec3 start = unitPos + Vec3(0, GetTopHead(size), 0);
  Owner().SetPosition(start);
  tmp->SetText(Extentions::ToShortString(DynamicValue::Get().FloatingDamageValue));
  // First, so that a frame long enough to end both leaves the scale as OnMoveEnd sets it.
  Tweens::Scale(Owner(), kSwell, kSwellSeconds);
  // A Mini unit at height 1 gives a start of 2.2 and an end of 2.6.
  Tweens::Move(Owner(), Axis::Y, start.y + kRise, kRiseSeconds).OnComplete(this, [this] { OnMoveEnd(); });
}

void FloatingDamage::OnMoveEnd() {
  // Undoes the swell, or the next use would start at 1.25.
  Owner().localScale = Vec3(1);
  PerRun<Numbers>().pool.Release(this);
}
