#pragma once

#include "engine/core/component.h"

// Looks straight at the world from its object's position, turned by its angle.
class Camera : public Component {
 public:
  static constexpr float kUsualSize = 8;
  static constexpr Color kNight{0.18f, 0.145f, 0.314f};

  // The first enabled camera on an active object, or none. Without one the world is not drawn.
  static Ref<Camera> Main();

  // Screen points are pixels from the bottom left. z is dropped one way and 0 the other.
  Vec3 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec3 point) const;
  // From (0,0) at the bottom left of the screen to (1,1) at its top right.
  Vec2 WorldToViewport(Vec3 point) const;
  Affine ToScreen() const;
  // Half of what is seen across and up, in world units.
  Vec2 HalfView() const;

  // Half the height that is seen, in world units.
  float size = kUsualSize;
  // On a narrow screen the camera sees more than `size` asks for, so that this width still fits.
  float minWidth = 0;
  Color background = kNight;

  FIELDS(Camera, size, minWidth, background)
};
