// The utilities that look at the camera or the UI.
#include "engine/draw/camera.h"
#include "engine/ui/image.h"
#include "framework/util/extentions.h"

namespace Extentions {
namespace {

Routine FillInSteps(Ref<Image> img, float fillValue, int steps) {
  // The reference is tested again after each wait, so the routine ends if the image goes away.
  for (int step = 0; step < steps && img; ++step) {
    img->SetFill(img->Fill() + fillValue / static_cast<float>(steps));
    co_await Wait::EndOfFrame();
  }
}

}  // namespace

void StartFillImageSmooth(Component& mono, Image& img, float time, float fillValue, int fps) {
  // A time of 0.5 at 30 fps gives 15 steps, and a fill of 0.3 then adds 0.02 a frame. Steps follow
  // real frames, so at 60 frames a second it takes half the time.
  mono.StartRoutine(FillInSteps(&img, fillValue, RoundToInt(time * static_cast<float>(fps))));
}

Vec3 GetMouseWorldPos(Vec3 mousePos) { return {GetMouseWorldPos(Vec2(mousePos)), 0}; }

Vec2 GetMouseWorldPos(Vec2 mousePos) { return Camera::Main()->ScreenToWorld(mousePos); }

EdgeScreenType CheckTriggerEdgeScreen(const Object& transform) {
  const Vec2 point = Camera::Main()->WorldToViewport(transform.Position());
  // The sides are tested first, so a corner such as (0.05, 0.02) reports LEFT.
  if (point.x < 0.07) return EdgeScreenType::LEFT;
  if (point.x > 0.93) return EdgeScreenType::RIGHT;
  if (point.y < 0.04) return EdgeScreenType::BOTTOM;
  if (point.y > 0.96) return EdgeScreenType::TOP;
  return EdgeScreenType::NONE;
}

}  // namespace Extentions
