#pragma once

#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "framework/core/handler_manager.h"

// The singleton bases of the ads code. Unlike the game's, they turn a second instance away before its set-up runs.
namespace Zelkor::Mediation {

template <class T>
class SingletonMono : public Component {
 public:
  static bool Initialized() { return static_cast<bool>(Stored()); }
  // Asking for the instance in order to call this is what loads it.
  virtual void Preload() {}

 protected:
  // Turns false by itself when the instance is destroyed, and not when a duplicate is.
  static Ref<T>& Stored() { return PerRun<Known>().instance; }
  static std::string Name() { return TypeName(typeid(T)); }

  void OnCreate() override {
    if (!Stored()) Stored() = static_cast<T*>(this);
    if (Stored().Get() == this) return OnAwake();
    Log::Warning("[MonoSingleton] Class {} is initialized multiple times", DottedTypeName(typeid(T)));
    Owner().Destroy();
  }
  virtual void OnAwake() {}

 private:
  struct Known {
    Ref<T> instance;
  };
};

// Found among the active objects, or else made.
template <class T>
class SingletonFree : public SingletonMono<T> {
 public:
  static Ref<T> Instance() {
    Ref<T>& instance = SingletonFree::Stored();
    if (!instance) instance = FindFirst<T>();
    if (!instance) {
      Log::Info("[Singleton] Class {} not found! Create empty instance", SingletonFree::Name());
      instance = &Object::Create(SingletonFree::Name()).template Add<T>();
    }
    return instance;
  }
};

// Placed in a scene, active or not. Never made.
template <class T>
class SingletonBind : public SingletonMono<T> {
 public:
  static Ref<T> Instance() {
    Ref<T>& instance = SingletonBind::Stored();
    if (!instance) instance = FindFirst<T>(Inactive::Include);
    if (!instance) Log::Error("[Singleton] Class {} must be added to scene before run!", SingletonBind::Name());
    return instance;
  }
};

// Copied from its template.
template <class T>
class SingletonResource : public SingletonMono<T> {
 public:
  static std::string ResourcePath() { return fmt::format("Prefabs/{0}/{0}", SingletonResource::Name()); }

  static Ref<T> Instance() {
    Ref<T>& instance = SingletonResource::Stored();
    if (instance) return instance;
    if (const Ref<Object> source = Assets::Template(ResourcePath())) {
      instance = Instantiate(*source).template Get<T>();
      if (!instance) Log::Error("[{}] Component not found in object: {}!", SingletonResource::Name(), ResourcePath());
    } else {
      Log::Error("[{}] Wrong resources path: {}!", SingletonResource::Name(), ResourcePath());
    }
    return instance;
  }
};

// Any of the three, as a top object that outlives its scene.
template <class Base>
class Alive : public Base {
 public:
  static bool HasInstance() { return Base::Initialized(); }

 protected:
  void OnCreate() override {
    this->Owner().KeepAcrossScenes();
    Base::OnCreate();
  }
};

template <class T>
using SingletonFreeAlive = Alive<SingletonFree<T>>;
template <class T>
using SingletonBindAlive = Alive<SingletonBind<T>>;
template <class T>
using SingletonResourceAlive = Alive<SingletonResource<T>>;

// A plain object, made on first use and disposed of with the run at the latest.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T& Instance() {
    std::unique_ptr<T>& instance = PerRun<Holder>().instance;
    if (!instance) {
      instance = std::make_unique<T>();
      static_cast<Singleton&>(*instance).Initialize();
      Log::Info("[Singleton][{}] Initialized", TypeName(typeid(T)));
    }
    return *instance;
  }
  static bool Initialized() { return PerRun<Holder>().instance != nullptr; }

  // Deletes the instance; the next request makes a new one.
  virtual void Dispose() { PerRun<Holder>().Release(); }
  virtual void Preload() {}

 protected:
  virtual void Initialize() {}
  virtual void OnDispose() {}

 private:
  struct Holder {
    ~Holder() { Release(); }
    void Release() {
      if (instance) static_cast<Singleton&>(*instance).OnDispose();
      instance.reset();
    }

    std::unique_ptr<T> instance;
  };
};

}  // namespace Zelkor::Mediation
