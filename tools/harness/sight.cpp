/*
 * Works out whether an object can be seen, and at which point of the screen. Under a canvas its
 * box is cut down to the screen and to the clippers above it; elsewhere the main camera projects
 * its position. The text searches build on the same test. Whether something else covers the point
 * is not examined here.
 */
#include "harness/sight.h"

#include <glm/common.hpp>

#include "engine/core/app.h"
#include "engine/draw/camera.h"
#include "engine/draw/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/rect.h"

namespace {

// Boxes that do not meet give a negative size: 0 to 10 and 15 to 20 give -5. PointUnderCanvas
// relies on that.
Bounds Intersection(const Bounds& a, const Bounds& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

std::optional<Vec2> PointUnderCanvas(const Object& object, const Canvas& canvas) {
  const Affine toScreen = object.ToWorld();
  if (!canvas.IsLive() || toScreen.x == Vec2{} || toScreen.y == Vec2{}) return std::nullopt;

  Bounds seen = Intersection(Rect::ScreenBoundsOf(object), {{}, Screen::Size()});
  // Runs from the object up to and including the canvas's owner, so one fully transparent group on
  // the way hides everything below it.
  for (const Object* above = &object; above != canvas.Owner().Parent(); above = above->Parent()) {
    if (const auto group = above->Get<Group>(); group && group->IsLive() && group->alpha <= 0) return std::nullopt;
    if (const auto clip = above->Get<Clipper>(); clip && clip->IsLive()) {
      seen = Intersection(seen, Rect::ScreenBoundsOf(*above));
    }
  }
  // A box that only touches the edge of the view shows nothing, but one without a size is a point.
  const Vec2 size = Rect::BoxOf(object).Size();
  for (const int axis : {0, 1}) {
    if (seen.Size()[axis] < 0 || (seen.Size()[axis] == 0 && size[axis] > 0)) return std::nullopt;
  }
  // The middle of the part that is left, not of the whole box, so a half-scrolled row is tapped
  // where it shows.
  return seen.Center();
}

}  // namespace

// The position in Canvas::All, or -1 outside any canvas; FindText takes the higher one as the
// topmost.
ptrdiff_t Sight::LayerOf(const Object& object) {
  const auto canvases = Canvas::All();
  const auto found = std::ranges::find(canvases, object.GetInParents<Canvas>().Get());
  return found == canvases.end() ? -1 : found - canvases.begin();
}

// Says nothing about visibility: the point may lie off the screen.
std::optional<Vec2> Sight::CenterOf(const Object& object) {
  if (object.GetInParents<Canvas>()) return Rect::ScreenBoundsOf(object).Center();
  if (const Ref<Camera> camera = Camera::Main()) return camera->WorldToScreen(object.Position());
  return std::nullopt;
}

std::optional<Vec2> Sight::PointOn(const Object& object) {
  if (!object.IsActive()) return std::nullopt;
  if (const Ref<Canvas> canvas = object.GetInParents<Canvas>()) return PointUnderCanvas(object, *canvas);
  const auto center = CenterOf(object);
  return center && Bounds{{}, Screen::Size()}.Contains(*center) ? center : std::nullopt;
}

bool Sight::IsShown(const Object& object) {
  // Where there is no camera, nothing outside the UI can be said to be off the screen.
  return PointOn(object) || (object.IsActive() && !CenterOf(object));
}

std::vector<Ref<Text>> Sight::ShownTexts() {
  auto texts = FindAll<Text>();
  std::erase_if(texts, [](const Ref<Text>& text) {
    return !text->IsLive() || text->color.a <= 0 || !PointOn(text->Owner()) || text->PlainText().empty();
  });
  return texts;
}

Ref<Text> Sight::FindText(std::string_view words) {
  Ref<Text> topmost;
  for (const Ref<Text>& text : ShownTexts()) {
    // The whole text has to match. With >=, the later of two equals on the same canvas wins.
    if (text->PlainText() == words && (!topmost || LayerOf(text->Owner()) >= LayerOf(topmost->Owner()))) topmost = text;
  }
  return topmost;
}
