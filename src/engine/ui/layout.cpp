/*
 * Sizes and places the boxes below a parent. LayOutChildren fits each child to its content, places
 * it by its anchor or through the parent's layout, and only then goes down into the child with its
 * settled box. Sizes that follow content are thus found from the inside out, and positions from
 * the outside in. Arrange aligns the block that Measure reports, so the two must count spacing and
 * margins alike.
 */
#include "engine/ui/layout.h"

#include "engine/draw/text.h"
#include "engine/ui/walk.h"

namespace {

// The room that an item asks for. What stretches asks only for its margin.
Vec2 Demand(const Rect& item) {
  return item.margin.Size() +
         Vec2(Includes(item.stretch, 0) ? 0 : item.size.x, Includes(item.stretch, 1) ? 0 : item.size.y);
}

Bounds Aligned(Vec2 size, const Bounds& room, Anchor align) {
  const Vec2 min = room.min + (room.Size() - size) * Fraction(align);
  return {min, min + size};
}

// Puts the item's box in a slot, wherever its pivot is.
void PutInSlot(Rect& item, const Bounds& slot, Anchor align) {
  item.PlaceIn(slot, align);
  item.Owner().anchorPoint = Aligned(item.Size(), item.margin.Shrink(slot), align).min - item.Box().min;
}

// The first found of Row, Column and Grid decides. If it is disabled, the object counts as having
// no layout, and its children go by their own anchors.
const Layout* LayoutOf(const Object& object) {
  const Layout* layout = UiWalk::Exactly<Row>(object);
  if (!layout) layout = UiWalk::Exactly<Column>(object);
  if (!layout) layout = UiWalk::Exactly<Grid>(object);
  return layout && layout->IsEnabled() ? layout : nullptr;
}

bool TakesPart(const Object& child) {
  return UiWalk::Enters(child) && !child.IsDoomed() && !UiWalk::Exactly<IgnoreLayout>(child);
}

void Resize(Rect& rect, Axes axes, Vec2 size) {
  for (const int axis : {0, 1}) {
    if (Includes(axes, axis)) rect.size[axis] = size[axis];
  }
}

// Gives a box that follows its content its size, given the width of its parent.
void FitToContent(Rect& rect, float parentWidth) {
  const Object& object = rect.Owner();
  // A stretched width is not settled yet, so it is worked out from the parent: 300 less margins of
  // 20 in all gives 280.
  const float width = Includes(rect.stretch, 0) ? parentWidth - rect.margin.Size().x : rect.size.x;

  if (FitText* fit = UiWalk::Exactly<FitText>(object); fit && fit->IsEnabled())
    Resize(rect, fit->axes, fit->Measure(width));

  const Layout* layout = LayoutOf(object);
  if (!layout || layout->fit == Axes::None) return;
  const float innerWidth = width - layout->padding.Size().x;
  std::vector<Rect*> items;
  for (const auto& child : object.Children()) {
    // Each child is fitted before Measure below reads its size.
    if (Rect* item = TakesPart(*child) ? Rect::Of(*child) : nullptr)
      FitToContent(*items.emplace_back(item), innerWidth);
  }
  Resize(rect, layout->fit, layout->Measure(items, innerWidth) + layout->padding.Size());
}

// Words can shrink to fit, so they are what gives way in a row that is too long.
void SqueezeTexts(std::span<Rect* const> items, float excess) {
  // Earlier texts give way first: with an excess of 30, texts 20 and 50 wide become 0 and 40. A
  // row that fits has no positive excess and is left alone.
  for (Rect* item : items) {
    if (excess <= 0) return;
    const FitText* fit = UiWalk::Exactly<FitText>(item->Owner());
    if (!fit || !Includes(fit->axes, 0)) continue;
    const float cut = std::min(excess, item->size.x);
    item->size.x -= cut;
    excess -= cut;
  }
}

}  // namespace

void LayOutChildren(const Object& parent, const Bounds& box, Inactive inactive) {
  if (parent.Children().empty()) return;
  const auto visits = [inactive](const Object& child) {
    return (child.IsActiveSelf() || inactive == Inactive::Include) && !Canvas::Of(child);
  };
  const Layout* layout = LayoutOf(parent);
  const Bounds room = layout ? layout->padding.Shrink(box) : box;

  std::vector<Rect*> items;
  for (const auto& child : parent.Children()) {
    if (!visits(*child)) continue;
    Rect* rect = Rect::Of(*child);
    if (!rect) {
      // Without a Rect it has no size of its own. Its children later get a box as large as this
      // one, centred on it.
      child->anchorPoint = box.Center();
    } else if (layout && TakesPart(*child)) {
      FitToContent(*items.emplace_back(rect), room.Size().x);
    } else if (!child->IsDoomed()) {
      // A child that no layout places uses the full box, without the padding. A doomed one is
      // skipped and stays where it was.
      FitToContent(*rect, box.Size().x);
      rect->PlaceIn(box, rect->anchor);
    }
  }
  if (layout) layout->Arrange(items, room);

  // A second pass, since the children's boxes are final only after Arrange.
  for (const auto& child : parent.Children()) {
    if (child->Children().empty() || !visits(*child)) continue;
    const Rect* rect = Rect::Of(*child);
    LayOutChildren(*child, rect ? rect->Box() : UiWalk::Centered(box.Size()), inactive);
  }
}

// Adds up along the line and takes the largest across it: in a row, 50 by 20 and 30 by 40 with a
// spacing of 10 make 90 by 40.
Vec2 LineLayout::Measure(std::span<Rect* const> items, float) const {
  Vec2 total{};
  for (const Rect* item : items) {
    const Vec2 demand = Demand(*item);
    total[axis_] += demand[axis_] + (item == items.front() ? 0 : spacing);
    total[1 - axis_] = std::max(total[1 - axis_], demand[1 - axis_]);
  }
  return total;
}

void LineLayout::Arrange(std::span<Rect* const> items, const Bounds& room) const {
  // This must come before the block is measured, which has to see the shortened texts.
  if (axis_ == 0) SqueezeTexts(items, Measure(items, 0).x - room.Size().x);
  const auto grows = [this](const Rect* item) { return Includes(item->stretch, axis_); };
  const auto growers = static_cast<float>(std::ranges::count_if(items, grows));
  Vec2 block = Measure(items, room.Size().x);
  // In a room of 300 with a block of 180, two growers get 60 each. When there is no room to spare
  // they get nothing beyond their margins.
  const float share = growers > 0 ? std::max(room.Size()[axis_] - block[axis_], 0.f) / growers : 0;
  block[axis_] += share * growers;

  const Bounds line = Aligned(block, room, align);
  // Y points up, so a column starts at the top edge and moves towards smaller values.
  const float direction = axis_ == 0 ? 1 : -1;
  float cursor = axis_ == 0 ? line.min.x : line.max.y;
  for (Rect* item : items) {
    const float end = cursor + direction * (Demand(*item)[axis_] + (grows(item) ? share : 0));
    Bounds slot = room;
    slot.min[axis_] = std::min(cursor, end);
    slot.max[axis_] = std::max(cursor, end);
    PutInSlot(*item, slot, align);
    cursor = end + direction * spacing;
  }
}

int Grid::ColumnsIn(float width) const {
  // At a width of 320, cells of 100 and a spacing of 10 give 330.01 / 110, so 3 columns. The 0.01
  // keeps a rounding error from losing a column that fits exactly.
  return columns > 0 ? columns : std::max(1, FloorToInt((width + spacing.x + 0.01f) / (cell.x + spacing.x)));
}

Vec2 Grid::Measure(std::span<Rect* const> items, float width) const {
  if (items.empty()) return {};
  const int across = ColumnsIn(width);
  // Rounds up: 7 items in 3 columns take 6 / 3 + 1 = 3 rows.
  const int down = (static_cast<int>(items.size()) - 1) / across + 1;
  return Vec2(across, down) * (cell + spacing) - spacing;
}

void Grid::Arrange(std::span<Rect* const> items, const Bounds& room) const {
  const int count = static_cast<int>(items.size());
  const int across = ColumnsIn(room.Size().x);
  const Bounds block = Aligned(Measure(items, room.Size().x), room, align);
  const Vec2 pitch = cell + spacing;
  for (int i = 0; i < count; ++i) {
    const int row = i / across;
    // With 8 items in 3 columns the last row lacks 1 and moves right by half a pitch. For full
    // rows the difference is not above 0, so they stay.
    const int missing = centerLastRow ? std::max((row + 1) * across - count, 0) : 0;
    const Vec2 steps = Vec2(i % across, -row) + Vec2(missing, 0) * 0.5f;
    const Vec2 min = Vec2(block.min.x, block.max.y - cell.y) + steps * pitch;
    PutInSlot(*items[static_cast<size_t>(i)], {min, min + cell}, Anchor::Center);
  }
}

Vec2 FitText::Measure(float width) {
  const Ref<Text> text = Owner().Get<Text>();
  if (!text) return {};
  Asked asked{text->GetText(), text->size, Includes(axes, 0) ? maxWidth : width};
  // Text is measured again only when its words, size or width limit differ from the last time,
  // since layout runs every frame.
  if (asked != asked_) {
    measured_ = text->PreferredSize(asked.width);
    asked_ = std::move(asked);
  }
  // Rounded up, so that the words never wrap for want of a fraction of a unit.
  return {std::min(std::ceil(measured_.x) + 1, maxWidth), std::ceil(measured_.y) + 1};
}
