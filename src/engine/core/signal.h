#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

using Action = std::function<void()>;

// Callbacks, called in the order they were added. Each has an owner and ends with it.
// One added during a call waits for the next; one removed during a call is not called.
template <class... Args>
class Signal {
 public:
  void Add(const Entity* owner, std::function<void(Args...)> callback) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner; });
    listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
  }

  // Removes all of that owner's callbacks.
  void Remove(const Entity* owner) {
    for (const auto& listener : listeners_) {
      if (listener->owner == owner) listener->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& listener : listeners_) listener->owner = nullptr;
  }

  void operator()(Args... args) const {
    for (const auto& listener : std::vector(listeners_)) {
      if (const Entity* owner = listener->owner.Get()) Guarded(owner, [&] { listener->callback(args...); });
    }
  }

 private:
  struct Listener {
    Ref<const Entity> owner;
    std::function<void(Args...)> callback;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
};
