#pragma once

#include <map>

#include "framework/core/singleton.h"
#include "framework/pools/element_pool.h"

// The pools below it, by name. A name that no pool has rents nothing and takes nothing back.
class PoolManager : public Singleton<PoolManager> {
 public:
  Ref<Pelmo::Pool::ElementBase> Rent(const std::string& poolName) {
    return dictPool.contains(poolName) ? dictPool[poolName]->Rent() : nullptr;
  }

  void Release(const std::string& poolName, Ref<Pelmo::Pool::ElementBase> elementBase) {
    if (dictPool.contains(poolName)) dictPool[poolName]->Release(elementBase);
  }

 private:
  void OnCreate() override {
    for (const auto& pool : Owner().GetAllInChildren<Pelmo::Pool::ElementPoolBase>()) {
      DebugCustom::Assert(dictPool.emplace(pool->PoolName(), pool).second, "two pools are named {}", pool->PoolName());
    }
  }

  std::map<std::string, Ref<Pelmo::Pool::ElementPoolBase>> dictPool;
};
