/*
 * Draws sprites, glyphs, boxes, triangles and loops by adding their corners to a batch. Drawing
 * belongs between Begin, which resets the clip and the tint, and End, which flushes the batch and
 * ends the gallery's frame. Pictures come from the gallery as patches, asked for at the fineness
 * that the transform needs; DrawPatch trims one to a window and DrawQuad maps it to its texture.
 * The current clip decides what is left out early.
 */
#include "engine/draw/painter.h"

#include <array>
#include <glm/common.hpp>

#include "engine/draw/render/batch.h"
#include "engine/draw/render/gallery.h"
#include "engine/draw/sprite.h"

namespace {

// In pixels. A glyph that would need more is stretched from this size.
constexpr int kLargestGlyph = 400;

// Boxes that do not meet give one without area, not one turned inside out.
Bounds Overlap(const Bounds& a, const Bounds& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

bool HasArea(const Bounds& box) { return box.max.x > box.min.x && box.max.y > box.min.y; }

// What lies in `to` as `part` lies in `from`.
Bounds Carried(const Bounds& part, const Bounds& from, const Bounds& to) {
  const Vec2 scale = to.Size() / from.Size();
  // Each edge is measured from the one on its own side, so that a part reaching the edge of `from`
  // lands exactly on that of `to`.
  return {to.min + (part.min - from.min) * scale, to.max + (part.max - from.max) * scale};
}

// An upright box inside the transformed one. It is empty for one that is turned far.
Bounds Inscribed(const Affine& transform, const Bounds& box) {
  // An upright box comes back whole, while a square turned by 45 degrees leaves nothing.
  const Vec2 centre = transform(box.Center()), half = box.Size() * 0.5f;
  const Vec2 across = glm::abs(transform.x * half.x), up = glm::abs(transform.y * half.y);
  const Vec2 reach = glm::max(Vec2(across.x - up.x, up.y - across.y), 0.f);
  return {centre - reach, centre + reach};
}

// The pixels to a unit that a picture needs. One pulled far along one axis is plain along it, as a rule.
float Fineness(const Affine& toScreen, Vec2 stretch = Vec2(1)) {
  // Scales of 3 and 2 give 3, but 8 and 1 give only 2.
  const float x = glm::length(toScreen.x) * stretch.x, y = glm::length(toScreen.y) * stretch.y;
  return std::min(std::max(x, y), 2 * std::min(x, y));
}

// The four lines each way that cut a box into its nine slices.
std::array<Vec2, 4> Cuts(const Bounds& box, const Sprite::Slice& rim, float rimScale) {
  return {box.min, box.min + Vec2(rim.left, rim.bottom) * rimScale, box.max - Vec2(rim.right, rim.top) * rimScale,
          box.max};
}

Bounds Piece(const std::array<Vec2, 4>& cuts, int column, int row) {
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

// Larger than a turned shape, so a test against it may keep what is out of sight but does not drop
// what shows.
Bounds Transformed(const Affine& transform, const Bounds& box) {
  const Vec2 centre = transform(box.Center()), half = box.Size() * 0.5f;
  const Vec2 reach = glm::abs(transform.x * half.x) + glm::abs(transform.y * half.y);
  return {centre - reach, centre + reach};
}

Painter::Painter(Device& device)
    : batch_(std::make_unique<Batch>(device)), gallery_(std::make_unique<Gallery>(device)) {}
Painter::~Painter() = default;

void Painter::NeverWait() { gallery_->NeverWait(); }

void Painter::Begin(Cell topLeft, Cell size) {
  // Clips are measured from the target's own corner. This first one must outlast each PopClip, so
  // pushes and pops come in pairs.
  clips_ = {{{}, size}};
  tint_ = {};
  batch_->Begin({topLeft, size});
  batch_->SetClip(Clip());
}

void Painter::End() {
  batch_->Flush();
  gallery_->EndFrame();
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toScreen, Color color) {
  if (!Shows(color) || !Sees(toScreen, sprite.Box())) return;
  const Patch& patch = gallery_->SpriteAt(sprite, Fineness(toScreen));
  DrawQuad(patch, patch.box, toScreen, patch.box, color);
}

void Painter::DrawStretched(const Sprite& sprite, const Affine& toScreen, const Bounds& area, Color color) {
  DrawFilled(sprite, toScreen, area, {{0, 0}, {1, 1}}, color);
}

void Painter::DrawFilled(const Sprite& sprite, const Affine& toScreen, const Bounds& area, const Bounds& part,
                         Color color) {
  // A part from (0,0) to (0.25,1) shows the left quarter. The sprite is still laid out over all of
  // `area` and then cut, not squeezed.
  const Bounds window = Carried(part, {{0, 0}, {1, 1}}, area);
  if (!Shows(color) || !HasArea(window) || !Sees(toScreen, window)) return;
  if (!sprite.IsSliced()) {
    const Patch& patch = gallery_->SpriteAt(sprite, Fineness(toScreen, area.Size() / sprite.Size()));
    return DrawPatch(patch, sprite.Box(), toScreen, area, window, color);
  }

  // Where the rim does not fit, it shrinks both ways alike and its corners stay round.
  const Sprite::Slice& rim = sprite.Rim();
  // A rim of 30 on each side of an area 40 wide gives 1.5, so it shrinks to 20 a side.
  const Vec2 crowding = Vec2(rim.left + rim.right, rim.top + rim.bottom) / area.Size();
  const float rimScale = 1 / std::max({1.f, crowding.x, crowding.y});
  const Patch& patch = gallery_->SpriteAt(sprite, Fineness(toScreen) * rimScale);
  const auto targets = Cuts(area, rim, rimScale);
  auto sources = Cuts(sprite.Box(), rim, 1);
  // Rims that meet still need something between them to stretch.
  sources[2] = glm::max(sources[2], sources[1] + 0.01f);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      DrawPatch(patch, Piece(sources, column, row), toScreen, Piece(targets, column, row), window, color);
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Affine& toScreen, const Bounds& area, Vec2 scroll, Color color) {
  // The clip, brought back into the sprite's units, limits the loops below to tiles that may show.
  const Bounds window = Overlap(area, Transformed(toScreen.Inverse(), Clip()));
  if (!Shows(color) || !HasArea(window)) return;
  const Patch& patch = gallery_->SpriteAt(sprite, Fineness(toScreen));
  // With a tile of 64 and a scroll of 70, the start lies 6 past the corner, and `first` is -1
  // where the window begins at that corner, which fills the gap.
  const Vec2 tile = sprite.Size(), start = area.min + glm::mod(scroll, tile);
  const Cell first(glm::floor((window.min - start) / tile)), end(glm::ceil((window.max - start) / tile));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x)
      DrawPatch(patch, sprite.Box(), toScreen, {start + Vec2(x, y) * tile, start + Vec2(x + 1, y + 1) * tile}, window,
                color);
  }
}

void Painter::DrawGlyph(char32_t character, const Affine& toScreen, Vec2 pen, float size, float outline, Color color) {
  if (!Shows(color) || !Sees(toScreen, {pen - size, pen + 2 * size})) return;
  const float scale = Fineness(toScreen);
  const int pixels = std::clamp(RoundToInt(size * gallery_->Step(scale)), 1, kLargestGlyph);
  const auto em = static_cast<float>(pixels);
  const Patch& patch = gallery_->GlyphAt(character, pixels, outline * em);

  // The patch is measured in its own pixels: 36 of them for a size of 24 are scaled by 2/3.
  Affine placed = toScreen * Affine::From(pen, 0, Vec2(size / em));
  // Upright and at its rasterised size, it goes on whole rows of pixels, where it is sharpest.
  if (placed.x.y == 0 && std::abs(placed.x.x - 1) * em < 0.51f && std::abs(placed.y.y - 1) * em < 0.51f)
    placed = {.origin = {placed.origin.x, std::round(placed.origin.y)}};
  DrawQuad(patch, patch.box, placed, patch.box, color);
}

void Painter::DrawPatch(const Patch& patch, const Bounds& source, const Affine& toScreen, const Bounds& area,
                        const Bounds& window, Color color) {
  // Cuts away what the patch does not hold, then what the window hides. Carrying the rest back to
  // the source finds the matching part of the texture, so a cut does not shift the picture.
  const Bounds inked = Overlap(source, patch.box);
  if (!HasArea(inked)) return;
  const Bounds shown = Overlap(Carried(inked, source, area), window);
  if (HasArea(shown)) DrawQuad(patch, Carried(shown, area, source), toScreen, shown, color);
}

void Painter::DrawQuad(const Patch& patch, const Bounds& source, const Affine& toScreen, const Bounds& area,
                       Color color) {
  if (!patch.texture) return;
  const Pixel tint = ToPixel(color * tint_);
  const Vec2 low = patch.uvOrigin + source.min * patch.uvScale, high = patch.uvOrigin + source.max * patch.uvScale;
  // Blending can be left off only for a solid patch under full alpha.
  batch_->Use(patch.texture, !patch.solid || tint.a < 255);
  batch_->AddQuad(batch_->At(toScreen(area.min), tint, low),
                  batch_->At(toScreen({area.max.x, area.min.y}), tint, {high.x, low.y}),
                  batch_->At(toScreen(area.max), tint, high),
                  batch_->At(toScreen({area.min.x, area.max.y}), tint, {low.x, high.y}));
  // A turned quad may claim only the upright box inside it, as the box around it would include
  // pixels that it leaves uncovered.
  const Bounds core = Overlap(patch.core, source);
  if (tint.a == 255 && HasArea(core)) batch_->SetOpaque(Inscribed(toScreen, Carried(core, source, area)));
}

void Painter::FillBox(const Affine& toScreen, const Bounds& area, Color color) {
  if (!Shows(color) || !Sees(toScreen, area)) return;
  const Pixel ink = ToPixel(color * tint_);
  batch_->Use(nullptr, ink.a < 255);
  batch_->AddQuad(batch_->At(toScreen(area.min), ink), batch_->At(toScreen({area.max.x, area.min.y}), ink),
                  batch_->At(toScreen(area.max), ink), batch_->At(toScreen({area.min.x, area.max.y}), ink));
  if (ink.a == 255) batch_->SetOpaque(Inscribed(toScreen, area));
}

void Painter::FillTriangles(const Affine& toScreen, std::span<const Vec2> corners, Color color) {
  if (!Shows(color)) return;
  const Pixel ink = ToPixel(color * tint_);
  batch_->Use(nullptr, ink.a < 255);
  // One or two corners left over at the end are ignored.
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec2 a = toScreen(corners[i]), b = toScreen(corners[i + 1]), c = toScreen(corners[i + 2]);
    if (Clip().Overlaps({glm::min(glm::min(a, b), c), glm::max(glm::max(a, b), c)}))
      batch_->AddTriangle(batch_->At(a, ink), batch_->At(b, ink), batch_->At(c, ink));
  }
}

// Treats the points as a closed loop and draws it as three bands: a solid middle with a fade of
// one pixel on either side, which smooths the edge.
void Painter::DrawLoop(const Affine& toScreen, std::span<const Vec2> points, float width, Color color) {
  const size_t count = points.size();
  if (!Shows(color) || count < 3) return;
  const Pixel ink = ToPixel(color * tint_), clear = ToPixel(color.WithAlpha(0) * tint_);
  // A width of 8 pixels gives 3.5: the middle is 7 wide and each fade adds 1. Under one pixel the
  // middle vanishes and the fades remain.
  const float half = std::max(width * Fineness(toScreen) / 2 - 0.5f, 0.f);
  const auto across = [&](size_t i) {
    const Vec2 point = toScreen(points[i % count]);
    // Taken from the point before to the point after, so that the two segments that meet here
    // share their corners and leave no gap.
    const Vec2 along = toScreen.Direction(points[(i + 1) % count] - points[(i + count - 1) % count]);
    const Vec2 side = Vec2(-along.y, along.x) / std::max(glm::length(along), 1e-6f);
    return std::array{batch_->At(point - side * (half + 1), clear), batch_->At(point - side * half, ink),
                      batch_->At(point + side * half, ink), batch_->At(point + side * (half + 1), clear)};
  };

  batch_->Use(nullptr, true);
  for (size_t i = 0; i < count; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % count];
    if (!Sees(toScreen, {glm::min(a, b) - width, glm::max(a, b) + width})) continue;
    const auto from = across(i), to = across(i + 1);
    for (size_t band = 0; band < 3; ++band) batch_->AddQuad(from[band], to[band], to[band + 1], from[band + 1]);
  }
}

void Painter::PushClip(const Bounds& pixels) {
  // A clip inside another can only narrow it.
  clips_.push_back(Overlap(Clip(), pixels));
  batch_->SetClip(Clip());
}

void Painter::PopClip() {
  clips_.pop_back();
  batch_->SetClip(Clip());
}

bool Painter::Sees(const Affine& toScreen, const Bounds& area) const {
  return HasArea(Overlap(Transformed(toScreen, area), Clip()));
}

void Painter::SetNativeScale(float pixelsPerUnit) { gallery_->SetNativeScale(pixelsPerUnit); }
size_t Painter::TextureBytes() const { return gallery_->Bytes(); }
