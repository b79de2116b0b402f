#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <variant>

#include "engine/core/component.h"

// Each EventID fixes which of these it carries.
using EventParam = std::variant<std::monostate, int64_t, int, bool, Vec3, std::string>;

// A method on a target: `{this, &CardPanelUI::OnReleaseCard}`. The method takes nothing, or the event's
// parameter (as its own type or as an EventParam), or the sender and the EventParam.
// A target that is a component is never called once it is destroyed; any other must outlive the run's posts.
class Listener {
 public:
  Listener() = default;

  template <class Target, class Method>
  Listener(Target* target, Method method)
      : target_(target),
        call_([target, method](Component& sender, const EventParam& param) { Call(*target, method, sender, param); }) {
    static_assert(sizeof method == sizeof method_);
    std::memcpy(method_.data(), &method, sizeof method);
    if constexpr (std::derived_from<Target, Entity>) {
      target_ = static_cast<const Entity*>(target);
      owner_ = target;
      hasOwner_ = true;
    }
  }

  explicit operator bool() const { return target_ != nullptr; }
  bool IsTargetGone() const { return hasOwner_ && !owner_; }
  // Null when the target is no component.
  const Entity* Owner() const { return owner_.Get(); }
  void operator()(Component& sender, const EventParam& param) const { call_(sender, param); }

  bool operator==(const Listener& other) const {
    return target_ == other.target_ && owner_ == other.owner_ && method_ == other.method_;
  }

 private:
  template <class Class, class Param>
  static std::decay_t<Param> ParamOf(void (Class::*)(Param));

  template <class Target, class Method>
  static void Call(Target& target, Method method, Component& sender, const EventParam& param) {
    if constexpr (std::is_invocable_v<Method, Target&>) {
      (target.*method)();
    } else if constexpr (std::is_invocable_v<Method, Target&, Component&, const EventParam&>) {
      (target.*method)(sender, param);
    } else if constexpr (std::is_invocable_v<Method, Target&, const EventParam&>) {
      (target.*method)(param);
    } else {
      (target.*method)(std::get<decltype(ParamOf(method))>(param));
    }
  }

  const void* target_ = nullptr;
  std::array<char, sizeof(void (Listener::*)())> method_{};
  std::function<void(Component&, const EventParam&)> call_;
  Ref<const Entity> owner_;
  bool hasOwner_ = false;
};
