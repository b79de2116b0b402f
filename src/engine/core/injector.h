#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"

// Binds interfaces to classes. Each has one instance, made at the first request and kept for the run.
//   Injector::Bind<IQuests, DailyQuests>();     in an installer
//   quests = &Injector::Resolve<IQuests>();     in whoever needs it
class Injector {
 public:
  // Binding again, as the installer of a reloaded scene does, keeps an instance that already exists.
  template <class Interface, std::derived_from<Interface> Class = Interface>
  static void Bind() {
    PerRun<Binding<Interface>>().make = []() -> std::shared_ptr<Interface> { return std::make_shared<Class>(); };
  }

  // Throws when nothing is bound to the interface.
  template <class Interface>
  static Interface& Resolve() {
    auto& binding = PerRun<Binding<Interface>>();
    if (!binding.make) throw std::logic_error("nothing is bound to " + TypeName(typeid(Interface)));
    if (!binding.instance) binding.instance = binding.make();
    return *binding.instance;
  }

 private:
  template <class Interface>
  struct Binding {
    std::shared_ptr<Interface> (*make)() = nullptr;
    std::shared_ptr<Interface> instance;
  };
};
