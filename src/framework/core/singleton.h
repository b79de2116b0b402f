#pragma once

#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "framework/util/debug_custom.h"

// The base of screens, managers and services of which there is one.
template <class T>
class Singleton : public Component {
 public:
  // The known instance, else an active one in the scene, else a new and empty one.
  static T& Instance() {
    Ref<T>& instance = PerRun<Known>().instance;
    if (!instance) instance = FindFirst<T>();
    if (!instance) {
      // Known before it wakes, since its OnCreate may ask for it.
      Object& object = Object::Create(TypeName(typeid(T)));
      object.SetActive(false);
      instance = &object.Add<T>();
      object.SetActive(true);
      DebugCustom::Log("Instance New :", object.name);
    }
    return *instance;
  }

  // Whether Instance has found one that is still there.
  static bool Exists() { return static_cast<bool>(PerRun<Known>().instance); }

 protected:
  // What a service that lasts the whole run does when it is created: the first one stays, and a later
  // one goes at the end of the frame.
  void PersistAsOnlyInstance() {
    if (&Instance() != this) Owner().Destroy();
    Owner().KeepAcrossScenes();
  }

 private:
  struct Known {
    Ref<T> instance;
  };
};
