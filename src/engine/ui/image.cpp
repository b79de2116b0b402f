/*
 * Draws a sprite or a plain colour in the object's box, whole or filled in part from one side.
 * Draw first settles the box by the kind of fit, and then shortens it, the sprite or both to show
 * the fill.
 */
#include "engine/ui/image.h"

#include "engine/draw/painter.h"
#include "engine/ui/rect.h"

namespace {

// The box that the sprite takes in its own shape.
Bounds Fitted(const Bounds& box, Vec2 spriteSize, ImageFit fit) {
  const Vec2 ratio = box.Size() / spriteSize;
  // For a box of 100 by 50 and a sprite of 50 by 50 the ratios are 2 and 1: Contain draws it 50 by
  // 50, Cover 100 by 100.
  const float scale = fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return {box.Center() - spriteSize * (scale / 2), box.Center() + spriteSize * (scale / 2)};
}

int AxisOf(FillFrom from) { return from == FillFrom::Left || from == FillFrom::Right ? 0 : 1; }

Bounds Shortened(Bounds box, FillFrom from, float fraction) {
  const int axis = AxisOf(from);
  const float length = box.Size()[axis] * fraction;
  if (from == FillFrom::Left || from == FillFrom::Bottom) {
    box.max[axis] = box.min[axis] + length;
  } else {
    box.min[axis] = box.max[axis] - length;
  }
  return box;
}

}  // namespace

void Image::Draw(Painter& painter, const Affine& toScreen) {
  const float fill = Fill();
  // Leaving at 0 also keeps the division by `drawn` below from dividing by zero.
  if (fill == 0 || color.a <= 0) return;
  Bounds box = Rect::BoxOf(Owner());
  if (!sprite) {
    if (!blank_) painter.FillBox(toScreen, Shortened(box, fillFrom, fill), color);
    return;
  }
  if (fit == ImageFit::Tile) {
    return painter.DrawTiled(*sprite, toScreen, Shortened(box, fillFrom, fill), scroll * sprite->Size(), color);
  }
  if (fit != ImageFit::Stretch) box = Fitted(box, sprite->Size(), fit);
  if (fill == 1) return painter.DrawStretched(*sprite, toScreen, box, color);

  // A sliced bar shortens until its two rims meet, and only then is it cut.
  const int axis = AxisOf(fillFrom);
  const Sprite::Slice& rim = sprite->Rim();
  const float rims = axis == 0 ? rim.left + rim.right : rim.top + rim.bottom;
  // With rims of 40 in a bar 200 long, a fill of 0.5 draws the whole sprite 100 long. A fill of
  // 0.1 stops shortening at 0.2, or 40 units, and shows 0.1 / 0.2 = half of that.
  const float drawn = sprite->IsSliced() ? std::clamp(rims / box.Size()[axis], fill, 1.f) : 1;
  painter.DrawFilled(*sprite, toScreen, Shortened(box, fillFrom, drawn),
                     Shortened({{0, 0}, {1, 1}}, fillFrom, fill / drawn), color);
}

bool Image::Covers(Vec2 localPoint) const { return blocksPointer && Rect::BoxOf(Owner()).Contains(localPoint); }
