#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/object_pool.h"

namespace Pelmo::Pool {

// Both kinds hand out the element that came back last.
ENUM(PoolType, Stack, LinkedList);

// Something that is reused rather than made afresh.
class ElementBase : public Component {
 public:
  // Overrides play their effect and call `action` when it is over.
  virtual void Execute(const Action& /*action*/, const std::vector<std::any>& /*data*/) {}
};

class IPool {
 public:
  virtual ~IPool() = default;
  virtual const std::string& PoolName() const = 0;
  virtual Ref<ElementBase> Rent() = 0;
  virtual void Release(Ref<ElementBase> element) = 0;
};

// Added to each element of a pool, so that it can give itself back.
class ReturnToPool : public Component {
 public:
  virtual void Release() {
    if (pool) pool->Release(element);
  }

  Ref<ElementBase> element;
  Ref<IPool> pool;
};

// Hands out copies of one template, active, and keeps those that come back, inactive.
class ElementPoolBase : public Component, public IPool {
 public:
  const std::string& PoolName() const override { return poolName; }
  Ref<ElementBase> Rent() override { return Pool().Take(); }
  void Release(Ref<ElementBase> element) override { Pool().Release(element); }
  ObjectPool<ElementBase>& Pool();

 private:
  Ref<ElementBase> CreateElement();

  std::string poolName = "Noname";
  PoolType poolType = PoolType::Stack;
  bool collectionChecks = true;
  int maxPoolSize = 10;
  Ref<ElementBase> elementTemplate;
  std::optional<ObjectPool<ElementBase>> m_Pool;

  FIELDS(ElementPoolBase, poolName, poolType, collectionChecks, maxPoolSize, elementTemplate)
};

}  // namespace Pelmo::Pool
