#include "engine/ui/scroll_view.h"

#include "engine/content/findings.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/ui/canvas.h"

namespace {

// Speeds are canvas units a second.
constexpr float kTopSpeed = 4000;
constexpr float kRestingSpeed = 10;
constexpr float kCatchSpeed = 300;
// A glide goes this many seconds' worth of its first speed.
constexpr float kGlideSeconds = 0.3f;
// How far back the finger's speed is remembered.
constexpr float kSmoothingSeconds = 0.04f;
constexpr float kUnitsPerNotch = 120;

// A list is often filled and scrolled before its popup is shown.
void LayOutCanvasOf(const Object& object) {
  if (const Ref<Canvas> canvas = object.GetInParents<Canvas>()) canvas->LayOut(Inactive::Include);
}

}  // namespace

void ScrollView::ScrollToTop() {
  LayOutCanvasOf(Owner());
  velocity_ = {};
  Shift({kInfinity, -kInfinity});
}

void ScrollView::ScrollTo(const Object& item) {
  LayOutCanvasOf(Owner());
  velocity_ = {};
  // Worked out below the view, which may itself be scaled to nothing as its popup opens.
  Vec2 center = Rect::BoxOf(item).Center();
  for (const Object* at = &item; at && at != &Owner(); at = at->Parent()) center = at->ToParent()(center);
  Shift(Rect::BoxOf(Owner()).Center() - center);
}

void ScrollView::Check(Findings& findings) const {
  findings.Require(content && content->Owner().Parent() == &Owner(), Where(),
                   "the content must be a child with a Rect");
}

bool ScrollView::Catch() {
  dragging_ = true;
  return glm::length(std::exchange(velocity_, {})) > kCatchSpeed;
}

void ScrollView::Drag(Vec2 pixels) {
  const Vec2 units = ToUnits(pixels);
  if (const float seconds = Time::RealDelta(); seconds > 0) {
    velocity_ += (units / seconds - velocity_) * (1 - std::exp(-seconds / kSmoothingSeconds));
  }
  Shift(units);
}

void ScrollView::Release() {
  dragging_ = false;
  if (const float speed = glm::length(velocity_); speed > kTopSpeed) velocity_ *= kTopSpeed / speed;
}

void ScrollView::TurnWheel(float notches) {
  velocity_ = {};
  Shift((axes == Axes::X ? Vec2(notches, 0) : Vec2(0, -notches)) * kUnitsPerNotch);
}

void ScrollView::OnLateUpdate() {
  if (dragging_) return;
  const float kept = std::exp(-Time::RealDelta() / kGlideSeconds);
  // Also at rest, since the content may have shrunk.
  Shift(velocity_ * (kGlideSeconds * (1 - kept)));
  velocity_ = glm::length(velocity_) > kRestingSpeed ? velocity_ * kept : Vec2{};
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::Shift(Vec2 units) {
  if (!content) return;
  Vec3& position = content->Owner().localPosition;
  const Bounds view = Rect::BoxOf(Owner());
  const Bounds held = Transformed(content->Owner().ToParent(), content->Box());
  for (const int axis : {0, 1}) {
    const float least = view.max[axis] - held.max[axis], most = view.min[axis] - held.min[axis];
    float step = 0;
    if (Includes(axes, axis)) step = least < most ? std::clamp(units[axis], least, most) : -position[axis];
    position[axis] += step;
    if (step != units[axis]) velocity_[axis] = 0;
  }
}

Vec2 ScrollView::ToUnits(Vec2 pixels) const { return Owner().ToWorld().Inverse().Direction(pixels); }
