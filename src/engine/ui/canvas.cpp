/*
 * Scales a canvas to the screen, starts the layout of what is below it, and draws the tree. LayOut
 * sets the root's position and scale before the boxes under it are placed. Draw then walks from
 * parent to children, passing the transform as an argument and the tint through the painter.
 */
#include "engine/ui/canvas.h"

#include "engine/core/app.h"
#include "engine/core/per_run.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/walk.h"

namespace {

void DrawTree(const Object& object, const Affine& toScreen, Painter& painter) {
  const Color outerTint = painter.Tint();
  Look look{toScreen, outerTint};
  UiWalk::ForEachLive<LookModifier>(object, [&](const LookModifier& modifier) { modifier.Modify(look); });
  // Tints multiply on the way down, so nothing below could show either. Nothing has been set on
  // the painter yet, so there is nothing to undo.
  if (look.tint.a <= 0) return;

  painter.SetTint(look.tint);
  if (look.clip) painter.PushClip(*look.clip);
  UiWalk::ForEachLive<Drawable>(
      object, [&](Drawable& drawable) { Guarded(&drawable, [&] { drawable.Draw(painter, look.toScreen); }); });
  for (const auto& child : object.Children()) {
    // The layout has given a destroyed row's place to another already.
    if (UiWalk::Enters(*child) && !child->IsDoomed()) DrawTree(*child, look.toScreen * child->ToParent(), painter);
  }
  // The clip and tint go back to what they were, or the next sibling would inherit them.
  if (look.clip) painter.PopClip();
  painter.SetTint(outerTint);
}

}  // namespace

float Canvas::PixelsPerUnit() const {
  // A screen of 1080 by 2400 has the ratios 1.5 and 1.875. Without a match the smaller one counts,
  // and the canvas is 720 by 1600 units.
  const Vec2 ratio = Screen::Size() / kReference;
  // Mixed as logarithms, so that halfway between twice and half is 1.
  return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const { return Screen::Size() / PixelsPerUnit(); }

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> all;
  PerRun<Roster<Canvas>>().ForEach([&](Canvas& canvas) { all.push_back(&canvas); });
  std::ranges::sort(all, {}, [](const Canvas* canvas) { return std::pair(canvas->order, canvas->Id()); });
  return all;
}

Canvas* Canvas::Of(const Object& object) { return UiWalk::Exactly<Canvas>(object); }

void Canvas::OnEnable() {
  PerRun<Roster<Canvas>>().Join(*this, seat_);
  // What is hidden gets a place too, since the game may ask for it before showing it.
  LayOut(Inactive::Include);
}

void Canvas::LayOut(Inactive inactive) {
  Object& root = Owner();
  // Undoes the parent's transform, so that the root lands at the screen's centre wherever the
  // parent is.
  const Affine fromScreen = root.Parent() ? root.Parent()->ToWorld().Inverse() : Affine{};
  root.anchorPoint = fromScreen(Screen::Size() * 0.5f);
  root.localScale = Vec3(Vec2(fromScreen.x.x, fromScreen.y.y) * PixelsPerUnit(), 1);
  LayOutChildren(root, UiWalk::Centered(Size()), inactive);
}

void Canvas::LayOutAll() {
  PerRun<Roster<Canvas>>().ForEach([](Canvas& canvas) { Guarded(&canvas, [&] { canvas.LayOut(); }); });
}

void Canvas::Draw(Painter& painter) const { DrawTree(Owner(), Owner().ToWorld(), painter); }
