/*
 * Turns a held press into one event per frame. The pointer calls set or clear a single flag,
 * OnUpdate calls OnHold while it is set, and PostWhileHeld posts its event from there.
 */
#pragma once

#include "engine/ui/pointer.h"
#include "framework/events/event_dispatcher.h"

// Acts on every frame for which the pointer is down on it.
class HoldElementUI : public Component, public PointerHandler {
 public:
  void OnPointerDown() override { isHold = true; }
  void OnPointerUp() override { isHold = false; }
  void OnPointerExit() override { isHold = false; }

 protected:
  virtual void OnHold() {}

 private:
  void OnUpdate() override {
    if (isHold) OnHold();
  }
  // A button switched off while pressed must not still count as held when it is switched on again.
  void OnDisable() override { isHold = false; }

  bool isHold = false;

  FIELDS(HoldElementUI, kInspectOnly, isHold)
};

template <EventID kEvent>
class PostWhileHeld : public HoldElementUI {
  void OnHold() override { EventDispatcherExtension::PostEvent(kEvent); }
};

class ButtonCameraMoveLeft : public PostWhileHeld<EventID::INGAME_PLAYER_CAMERA_MOVE_L> {};
class ButtonCameraMoveRight : public PostWhileHeld<EventID::INGAME_PLAYER_CAMERA_MOVE_R> {};
class ButtonCameraZoomIn : public PostWhileHeld<EventID::INGAME_PLAYER_CAMERA_ZOOM_IN> {};
class ButtonCameraZoomOut : public PostWhileHeld<EventID::INGAME_PLAYER_CAMERA_ZOOM_OUT> {};
