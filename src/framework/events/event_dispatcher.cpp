/*
 * Keeps listeners per event and calls them in the order they were registered. PostEvent first
 * drops those whose target is gone, then calls the rest from a snapshot, so a callback may
 * register or remove listeners in the middle of a post. Subscriptions remembers what it
 * registered, and Clear takes just those out again.
 */
#include "framework/events/event_dispatcher.h"

using DebugCustom::Assert;

// Erases the event's entry along with its last listener, so a key in the dictionary means at least
// one listener.
template <class Test>
void EventDispatcher::DropWhere(EventID eventID, Test test) {
  const auto listeners = _listenersDict.find(eventID);
  if (listeners == _listenersDict.end()) return;
  std::erase_if(listeners->second, [&](const auto& listener) { return test(*listener); });
  if (listeners->second.empty()) _listenersDict.erase(listeners);
}

void EventDispatcher::RegisterListener(EventID eventID, Listener callback) {
  if (!callback) Assert(false, "AddListener, event {0}, callback = null !!", ToString(eventID));
  Assert(eventID != EventID::NONE, "RegisterListener, event = None !!");
  _listenersDict[eventID].push_back(std::make_shared<Listener>(std::move(callback)));
}

void EventDispatcher::RemoveListener(EventID eventID, const Listener& callback) {
  if (!callback) Assert(false, "RemoveListener, event {0}, callback = null !!", ToString(eventID));
  Assert(eventID != EventID::NONE, "AddListener, event = None !!");
  if (!_listenersDict.contains(eventID))
    return DebugCustom::LogWarning("RemoveListener, event : {0}, no listener found", eventID);
  // Limits a call to one registration: with the same callback registered twice, the first goes and
  // the second stays.
  bool found = false;
  DropWhere(eventID, [&](const Listener& listener) { return listener == callback && !std::exchange(found, true); });
}

void EventDispatcher::PostEvent(EventID eventID, const Ref<Component>& sender, const EventParam& param) {
  Assert(eventID != EventID::NONE, "PostEvent, event = None !!");
  if (!sender) Assert(false, "PostEvent, event {0}, sender = null !!", ToString(eventID));
  DropWhere(eventID, [](const Listener& listener) { return listener.IsTargetGone(); });
  const auto listeners = _listenersDict.find(eventID);
  if (listeners == _listenersDict.end())
    return DebugCustom::LogWarning("PostEvent, event : {0}, no listener for this event", eventID);

  // Weak pointers let a listener that an earlier callback removed expire and be skipped; one added
  // during the post waits for the next.
  const std::vector<std::weak_ptr<Listener>> due(listeners->second.begin(), listeners->second.end());
  for (const auto& entry : due) {
    const std::shared_ptr<Listener> listener = entry.lock();
    if (!listener) continue;
    try {
      (*listener)(*sender, param);
    } catch (const std::exception& error) {
      DebugCustom::LogWarning("Error when PostEvent : {0}, message : {1}", eventID, error.what());
      Errors::Report(listener->Owner(), fmt::format("Remove listener at {0} that cause the exception, message: {1}",
                                                    ToString(eventID), error.what()));
      // Matched by address, so an equal callback registered separately stays.
      DropWhere(eventID, [&](const Listener& other) { return &other == listener.get(); });
    }
  }
}

void EventDispatcher::RemoveRedundancies() {
  // Walks the enum, not the dictionary, since DropWhere may erase the entry being visited.
  for (const EventID eventID : EnumMembers<EventID>()) {
    DropWhere(eventID, [](const Listener& listener) { return listener.IsTargetGone(); });
  }
}

void EventDispatcher::ClearAllListener() { _listenersDict.clear(); }

void Subscriptions::Add(EventID eventID, Listener callback) {
  bus_ = &EventDispatcher::Instance();
  // Passed as a copy, since Clear needs an equal callback to find this one by.
  bus_->RegisterListener(eventID, callback);
  held_.emplace_back(eventID, std::move(callback));
}

void Subscriptions::Clear() {
  for (const auto& [eventID, callback] : std::exchange(held_, {})) {
    if (bus_) bus_->RemoveListener(eventID, callback);
  }
}
