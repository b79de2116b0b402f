#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/events/event_id.h"
#include "framework/events/listener.h"

namespace MyLib {

// The event bus. It lives for the whole run. NONE as an id, an empty listener or a missing sender throws.
class EventDispatcher : public Singleton<EventDispatcher> {
 public:
  // A listener registered twice is called twice, and needs two removals.
  void RegisterListener(EventID eventID, Listener callback);
  void RemoveListener(EventID eventID, const Listener& callback);

  // Calls the id's listeners at once, in the order they registered. One that throws is removed for good.
  // One added meanwhile waits for the next post; one removed meanwhile is not called.
  void PostEvent(EventID eventID, const Ref<Component>& sender, const EventParam& param = {});

  // Drops the listeners whose target is gone.
  void RemoveRedundancies();
  void ClearAllListener();
  // The number of ids that have listeners.
  int ListenerCount() const { return static_cast<int>(_listenersDict.size()); }

 private:
  void OnCreate() override { PersistAsOnlyInstance(); }

  template <class Test>
  void DropWhere(EventID eventID, Test test);

  // Shared, so that a post in progress can tell which of its listeners have been removed.
  std::map<EventID, std::vector<std::shared_ptr<Listener>>> _listenersDict;
};

}  // namespace MyLib

using MyLib::EventDispatcher;

// Shortcuts to the bus.
namespace EventDispatcherExtension {

inline void PostEvent(const Ref<Component>& sender, EventID eventID, const EventParam& param = {}) {
  EventDispatcher::Instance().PostEvent(eventID, sender, param);
}

// With the bus itself as the sender, as the whole game posts.
inline void PostEvent(EventID eventID, const EventParam& param = {}) {
  PostEvent(&EventDispatcher::Instance(), eventID, param);
}

inline void RegisterListener(const Ref<Component>& /*sender*/, EventID eventID, Listener callback) {
  EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}

}  // namespace EventDispatcherExtension

// Listeners that come and go together: Add them in OnEnable and Clear in OnDisable.
class Subscriptions {
 public:
  void Add(EventID eventID, Listener callback);
  void Clear();

 private:
  Ref<EventDispatcher> bus_;
  std::vector<std::pair<EventID, Listener>> held_;
};
