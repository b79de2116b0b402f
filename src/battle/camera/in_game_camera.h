#pragma once

#include "battle/field/game_map.h"
#include "framework/events/event_dispatcher.h"

// Pans and zooms the main camera, a frame's worth for each event of the camera buttons, once the map is ready.
// It reckons the view twice as wide as it is high whatever the screen, and keeps that between the x of the two
// teams' edges; so a portrait field sets those far out to either side.
class InGameCamera : public Component {
 public:
  void Init();
  void Init(MapSize) {}

  float GetCameraEdge(bool isLeftSide) const;
  float GetCameraEdgeBottom() const;

 private:
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

  void OnMapInit() { Init(); }
  void MoveLeft();
  void MoveRight();
  void ZoomIn();
  void ZoomOut();
  void Refit();

  Ref<IGameMap> gameMap;
  bool isInit = false;
  float maxSizeCamera = 0;
  float minSizeCamera = 3;
  float speed = 8;
  float zoomSpeed = 3;
  Subscriptions subscriptions;

  FIELDS(InGameCamera, minSizeCamera, speed, zoomSpeed, kInspectOnly, isInit, maxSizeCamera)
};
