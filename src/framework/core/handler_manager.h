#pragma once

#include <memory>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/ref.h"

// "Outer.Inner.Class"
std::string DottedTypeName(const std::type_info& type);

namespace Zelkor::Mediation {

// The base of a static facade whose calls go to the registered handler, or to a default without one.
template <class TMain, class TInterface, class TDefault>
class HandlerManager {
 public:
  static TMain& Instance() { return PerRun<TMain>(); }
  static TDefault& DefaultHandler() { return PerRun<State>().defaultHandler; }

  // A component serves for as long as it lives. Null brings the default back.
  static void SetHandler(Ref<TInterface> handler) {
    PerRun<State>().shared = nullptr;
    PerRun<State>().component = handler;
  }
  // Any other handler is kept alive until it is replaced.
  static void SetHandler(std::shared_ptr<TInterface> handler) {
    PerRun<State>().component = nullptr;
    PerRun<State>().shared = std::move(handler);
  }
  static void SetHandler(std::nullptr_t) { SetHandler(Ref<TInterface>()); }

  static TInterface& CurrentHandler() {
    const auto& state = PerRun<State>();
    if (state.shared) return *state.shared;
    if (state.component) return *state.component;
    Log::Info("<color=yellow>{} does not have any handler, using default handler now</color>",
              DottedTypeName(typeid(TMain)));
    return DefaultHandler();
  }

 private:
  struct State {
    TDefault defaultHandler;
    Ref<TInterface> component;
    std::shared_ptr<TInterface> shared;
  };
};

}  // namespace Zelkor::Mediation

namespace MyLib::Mediation {

using Zelkor::Mediation::HandlerManager;

}  // namespace MyLib::Mediation
