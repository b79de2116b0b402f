/*
 * Moves and resizes the main camera in answer to events, within the edges that the map reports.
 * Nothing happens until INGAME_MAP_INIT has run Init, since the map's size is zero and gameMap
 * unset before then. Panning checks one edge and takes a step, while zooming changes the size and
 * then calls Refit to bring the view back over the field.
 */
#include "battle/camera/in_game_camera.h"

#include "battle/match/gameplay.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "framework/util/extentions.h"

namespace {

constexpr float kBottomTolerance = 0.02f;

// A reference, so assigning to it resizes the camera itself.
float& Size() { return Camera::Main()->size; }

}  // namespace

void InGameCamera::OnEnable() {
  subscriptions.Add(EventID::INGAME_MAP_INIT, {this, &InGameCamera::OnMapInit});
  subscriptions.Add(EventID::INGAME_PLAYER_CAMERA_MOVE_L, {this, &InGameCamera::MoveLeft});
  subscriptions.Add(EventID::INGAME_PLAYER_CAMERA_MOVE_R, {this, &InGameCamera::MoveRight});
  subscriptions.Add(EventID::INGAME_PLAYER_CAMERA_ZOOM_OUT, {this, &InGameCamera::ZoomOut});
  subscriptions.Add(EventID::INGAME_PLAYER_CAMERA_ZOOM_IN, {this, &InGameCamera::ZoomIn});
}

void InGameCamera::Init() {
  gameMap = Gameplay::GameMap();
  isInit = true;
  // The view is reckoned four sizes wide, so a quarter of the map's width just fits all of it: a
  // map 40 wide allows a size of 10.
  maxSizeCamera = gameMap->SizeValue() * 0.25f;
}

float InGameCamera::GetCameraEdge(bool isLeftSide) const { return Position().x + (isLeftSide ? -2.f : 2.f) * Size(); }
float InGameCamera::GetCameraEdgeBottom() const { return Position().y - Size(); }

void InGameCamera::MoveLeft() {
  if (!isInit || GetCameraEdge(true) <= gameMap->EdgeTeamBPos().x) return;
  Extentions::MoveTransformWithoutPhysic(Owner(), {-1, 0}, speed);
}

void InGameCamera::MoveRight() {
  if (!isInit || GetCameraEdge(false) >= gameMap->EdgeTeamAPos().x) return;
  Extentions::MoveTransformWithoutPhysic(Owner(), {1, 0}, speed);
}

void InGameCamera::ZoomIn() {
  if (!isInit) return;
  Size() = Size() > minSizeCamera ? Size() - zoomSpeed * Time::Delta() : minSizeCamera;
  Refit();
}

void InGameCamera::ZoomOut() {
  if (!isInit) return;
  Size() = Size() < maxSizeCamera ? Size() + zoomSpeed * Time::Delta() : maxSizeCamera;
  Refit();
}

void InGameCamera::Refit() {
  const float pastLeft = gameMap->EdgeTeamBPos().x - GetCameraEdge(true);
  const float pastRight = GetCameraEdge(false) - gameMap->EdgeTeamAPos().x;
  // A view wider than the map is centred on it. Pushed off one edge, it would jump to the other every frame.
  const bool isTooWide = pastLeft + pastRight > 0;
  // Both values are positive where the view sticks out. With 3 past the left and 1 past the right,
  // dx is 1, which leaves 2 on either side.
  const float dx = isTooWide ? (pastLeft - pastRight) / 2 : std::max(pastLeft, 0.f) - std::max(pastRight, 0.f);

  const float belowBottom = gameMap->EdgeBottomPos().y - GetCameraEdgeBottom();
  float dy = 0;
  // A view below the field is lifted at once, but one above the bottom edge sinks at panning
  // speed. Within the tolerance it rests.
  if (belowBottom > kBottomTolerance) dy = belowBottom;
  if (belowBottom < -kBottomTolerance) dy = -speed * Time::Delta();
  Owner().SetPosition(Position() + Vec3(dx, dy, 0));
}
