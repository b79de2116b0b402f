/*
 * Finds the main camera and converts between world points and screen pixels, through the one
 * transform that ToScreen builds.
 */
#include "engine/draw/camera.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"

Ref<Camera> Camera::Main() {
  // Many ask in every frame, and a search goes through the whole scene.
  struct Known {
    Ref<Camera> camera;
  };
  const auto serves = [](const Ref<Camera>& camera) {
    return camera && camera->IsEnabled() && camera->Owner().IsActive();
  };
  Ref<Camera>& main = PerRun<Known>().camera;
  // The known camera stays while it serves, even if another comes before it.
  if (!serves(main)) {
    const auto all = FindAll<Camera>();
    const auto first = std::ranges::find_if(all, serves);
    main = first == all.end() ? nullptr : *first;
  }
  return main;
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const { return {ToScreen().Inverse()(pixel), 0}; }
Vec2 Camera::WorldToScreen(Vec3 point) const { return ToScreen()(Vec2(point)); }
Vec2 Camera::WorldToViewport(Vec3 point) const { return WorldToScreen(point) / Screen::Size(); }

Affine Camera::ToScreen() const {
  const Vec2 middle = Screen::Size() * 0.5f;
  // From right to left: the camera moves to the origin, then the view is turned, scaled and
  // centred.
  return Affine::From(middle, -Owner().Angle(), Vec2(middle.y / HalfView().y)) * Affine{.origin = -Vec2(Position())};
}

Vec2 Camera::HalfView() const {
  const float aspect = Screen::Size().x / Screen::Size().y;
  // With size 8, minWidth 12 and an aspect of 0.5, half the height becomes 12 and half the width
  // 6.
  return Vec2(aspect, 1) * std::max(size, minWidth / 2 / aspect);
}
