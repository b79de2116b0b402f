#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/ref.h"

// Keeps objects or components that were given back, and hands out the latest of them before making more.
template <class T>
class ObjectPool {
 public:
  struct Settings {
    std::function<Ref<T>()> create;
    // Each of these may be left empty.
    std::function<void(T&)> onTake, onRelease, onDestroy;
    // Makes it an error to release an element that is already idle.
    bool collectionChecks = true;
    // An element released while this many are idle is destroyed instead.
    int maxSize = 10;
  };

  explicit ObjectPool(Settings settings) : settings_(std::move(settings)) {}

  Ref<T> Take() {
    Ref<T> element;
    // An idle element can be destroyed behind the pool's back, with its parent.
    for (; !element && !idle_.empty(); idle_.pop_back()) element = idle_.back();
    if (!element) element = settings_.create();
    if (settings_.onTake) settings_.onTake(*element);
    return element;
  }

  void Release(Ref<T> element) {
    if (settings_.collectionChecks && std::ranges::find(idle_, element) != idle_.end()) {
      throw std::logic_error("an element was released to its pool twice");
    }
    if (settings_.onRelease) settings_.onRelease(*element);
    if (IdleCount() < settings_.maxSize) {
      idle_.push_back(element);
    } else if (settings_.onDestroy) {
      settings_.onDestroy(*element);
    }
  }

  int IdleCount() const { return static_cast<int>(idle_.size()); }

 private:
  Settings settings_;
  std::vector<Ref<T>> idle_;
};
