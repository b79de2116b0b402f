/*
 * Creates the pool on the first request and makes each element from the template, wired so that it
 * can return itself. Taking and giving back only switch an element on and off.
 */
#include "framework/pools/element_pool.h"

namespace Pelmo::Pool {

ObjectPool<ElementBase>& ElementPoolBase::Pool() {
  if (!m_Pool) {
    m_Pool.emplace(ObjectPool<ElementBase>::Settings{
        .create = [this] { return CreateElement(); },
        .onTake = [](ElementBase& element) { element.Owner().SetActive(true); },
        .onRelease = [](ElementBase& element) { element.Owner().SetActive(false); },
        .onDestroy = [](ElementBase& element) { element.Owner().Destroy(); },
        .collectionChecks = collectionChecks,
        .maxSize = maxPoolSize,
    });
  }
  return *m_Pool;
}

Ref<ElementBase> ElementPoolBase::CreateElement() {
  constexpr Vec3 kOutOfSight{0, -10000, 0};
  ElementBase& element = Instantiate(*elementTemplate, kOutOfSight);
  element.Owner().Add<ReturnToPool>();
  // The template may bring a kind of its own, which needs the way home too.
  for (const auto& component : element.Owner().Components()) {
    // The cast also matches derived kinds, such as VfxSkullReturnToPool. Without these two fields
    // their Release would do nothing, as it needs a pool.
    if (auto* wayBack = dynamic_cast<ReturnToPool*>(component.get())) {
      wayBack->pool = this;
      wayBack->element = &element;
    }
  }
  return &element;
}

}  // namespace Pelmo::Pool
