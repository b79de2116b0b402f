/*
 * Settles the box of a Rect in its parent and answers questions about it. PlaceIn stores the
 * stretched size and writes the owner's anchorPoint. Size, Box, Contains and BoxOf read what it
 * left, so a stretched axis measures zero until PlaceIn has run.
 */
#include "engine/ui/rect.h"

#include "engine/draw/painter.h"
#include "engine/ui/layout.h"
#include "engine/ui/walk.h"

void FieldTypes::Traits<Insets>::Load(Insets& value, const Node& node, Object*) {
  const auto sides =
      node.kind == Node::Kind::Scalar ? std::vector{ReadValue<float>(node)} : ReadValue<std::vector<float>>(node);
  const size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) node.Fail("expected a number, [x, y] or [left, top, right, bottom]");
  // The modulo repeats a short list: one number serves all four sides, and [8, 4] gives left 8,
  // top 4, right 8, bottom 4.
  value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

FieldView FieldTypes::Traits<Insets>::Show(Insets& value) {
  return {FieldView::List{{FieldOf(value.left), FieldOf(value.top), FieldOf(value.right), FieldOf(value.bottom)}}};
}

Rect* Rect::Of(const Object& object) { return UiWalk::Exactly<Rect>(object); }

Vec2 Rect::Size() const {
  return {Includes(stretch, 0) ? stretched_.x : size.x, Includes(stretch, 1) ? stretched_.y : size.y};
}

Bounds Rect::Box() const {
  const Vec2 extent = Size();
  const Vec2 min = -extent * Fraction(pivot.value_or(Anchor::Center));
  return {min, min + extent};
}

bool Rect::Contains(Vec2 screenPoint) const {
  const auto local = UiWalk::ToLocal(Owner().ToWorld(), screenPoint);
  return local && Box().Contains(*local);
}

Bounds Rect::BoxOf(const Object& object) {
  if (const Canvas* canvas = Canvas::Of(object)) return UiWalk::Centered(canvas->Size());
  if (const Rect* rect = Of(object)) return rect->Box();
  return object.Parent() ? UiWalk::Centered(BoxOf(*object.Parent()).Size()) : Bounds{};
}

Bounds Rect::ScreenBoundsOf(const Object& object) { return Transformed(object.ToWorld(), BoxOf(object)); }

void Rect::PlaceIn(const Bounds& room, Anchor at) {
  const Bounds inner = margin.Shrink(room);
  // Margins of 8 a side in a room 10 wide leave 0, not -6.
  stretched_ = {std::max(inner.Size().x, 0.f), std::max(inner.Size().y, 0.f)};
  // The point of the box that goes on the anchor.
  Vec2 held = Fraction(pivot.value_or(at));
  for (const int axis : {0, 1}) {
    // Another pivot would push a stretched box out of the room, so the anchor's own fraction
    // replaces it.
    if (Includes(stretch, axis)) held[axis] = Fraction(at)[axis];
  }
  // Subtracting Box().min goes from the box's low corner to the object's position. Without pivot
  // or margin, a box 100 wide anchored Right in a room from 0 to 200 gets 200 - 100 + 50 = 150.
  Owner().anchorPoint = inner.min + inner.Size() * Fraction(at) - Size() * held - Box().min;
}

// So that a copy has its size and position in the frame that makes it, before the layout runs.
void Rect::OnEnable() {
  const Object* parent = Owner().Parent();
  if (!parent || Canvas::Of(Owner()) || parent->Get<Layout>() || !parent->GetInParents<Canvas>()) return;
  PlaceIn(BoxOf(*parent), anchor);
}
