#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

class Sprite;
class Gallery;
class Batch;
class Device;
struct Patch;

// Draws into a window or a picture, gathering triangles into as few calls as it can. `toScreen` takes
// art units to pixels from the bottom left of the screen, and a colour multiplies what is drawn.
// What is out of sight costs next to nothing.
class Painter {
 public:
  // The device must outlive the painter, and the painter must not outlive the run.
  explicit Painter(Device& device);
  ~Painter();

  // For a window, where a frame on time matters more than a backdrop that is sharp from its first frame.
  void NeverWait();

  // A frame, with the screen's top left at that pixel of the target.
  void Begin(Cell topLeft, Cell size);
  void End();

  // At its own size, around its pivot.
  void DrawSprite(const Sprite& sprite, const Affine& toScreen, Color color = {});
  // Stretched over `area`; a sliced sprite keeps its rim.
  void DrawStretched(const Sprite& sprite, const Affine& toScreen, const Bounds& area, Color color = {});
  // The same, but cut to `part` of the area, in fractions from its bottom left: {{0, 0}, {0.3f, 1}} is a
  // bar filled three tenths from the left.
  void DrawFilled(const Sprite& sprite, const Affine& toScreen, const Bounds& area, const Bounds& part,
                  Color color = {});
  // Repeated at its own size all over `area`, shifted by `scroll` art units.
  void DrawTiled(const Sprite& sprite, const Affine& toScreen, const Bounds& area, Vec2 scroll, Color color = {});

  void FillBox(const Affine& toScreen, const Bounds& area, Color color);
  // Three corners a triangle.
  void FillTriangles(const Affine& toScreen, std::span<const Vec2> corners, Color color);
  // A line of the given width whose edges fade out over one pixel; it also smooths the edge of a fill.
  void DrawLoop(const Affine& toScreen, std::span<const Vec2> points, float width, Color color);

  // One character of the font, `size` units to the em, with its base line starting at `pen`. With an
  // `outline` (in ems) it is that much fatter all round.
  void DrawGlyph(char32_t character, const Affine& toScreen, Vec2 pen, float size, float outline, Color color);

  // Until the matching PopClip, nothing is drawn outside these pixels. Clips nest.
  void PushClip(const Bounds& pixels);
  void PopClip();
  // The pixels that can be drawn on now.
  const Bounds& Clip() const { return clips_.back(); }
  bool Sees(const Affine& toScreen, const Bounds& area) const;

  // Multiplies every colour that follows.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // What is drawn at this scale is sharp to the pixel; other scales make do with the next of a few steps.
  void SetNativeScale(float pixelsPerUnit);
  // The memory that textures take now.
  size_t TextureBytes() const;

 private:
  // Draws the part `source` of a patch over `area`, as far as that lies within `window`.
  void DrawPatch(const Patch& patch, const Bounds& source, const Affine& toScreen, const Bounds& area,
                 const Bounds& window, Color color);
  void DrawQuad(const Patch& patch, const Bounds& source, const Affine& toScreen, const Bounds& area, Color color);
  bool Shows(Color color) const { return color.a * tint_.a > 0; }

  std::unique_ptr<Batch> batch_;
  std::unique_ptr<Gallery> gallery_;
  std::vector<Bounds> clips_;
  Color tint_;
};

// The smallest upright box that holds the transformed one.
Bounds Transformed(const Affine& transform, const Bounds& box);
