#pragma once

#include <initializer_list>
#include <vector>

#include "engine/draw/render/coverage.h"
#include "engine/draw/render/device.h"

// Gathers a frame's shapes, and turns screen points (y up) into the target's. What later ones hide
// is left out: without a graphics card every pixel counts, and most of a crowd is behind the rest of it.
class Batch {
 public:
  explicit Batch(Device& device) : device_(device) {}

  // Where the screen lies on the target.
  void Begin(const PixelRect& screen);
  void SetClip(const Bounds& screen);

  // For the shapes that follow.
  void Use(const Texture* texture, bool blend) {
    const DrawState state{texture, blend, clip_};
    if (states_.empty() || states_.back() != state) states_.push_back(state);
  }

  Vertex At(Vec2 screen, Pixel color, Vec2 uv = {}) const { return {ToTarget(screen), color, uv}; }
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { Add({a, b, c}); }
  // The corners go round from the bottom left; a textured one is a parallelogram of one colour. SDL's software renderer
  // knows an upright rectangle only when it is cut from top left to bottom right, and garbles large ones that it takes
  // for triangles.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) { Add({d, a, b, d, b, c}); }
  // Nothing shows through the last shape in this box of the screen.
  void SetOpaque(const Bounds& screen);

  // Hands the device what can be seen, in one call for each run of one state.
  void Flush();

 private:
  // Its boxes are in the target's pixels.
  struct Shape {
    size_t state, first, count;
    Bounds extent, opaque;
    bool isHidden = false;
  };

  Vec2 ToTarget(Vec2 screen) const { return {screen_.min.x + screen.x, screen_.max.y - screen.y}; }
  Bounds ToTarget(const Bounds& screen) const {
    return {ToTarget(Vec2(screen.min.x, screen.max.y)), ToTarget(Vec2(screen.max.x, screen.min.y))};
  }
  Bounds Clipped(const Bounds& box) const;
  void Trim(const Shape& picture, const Bounds& inSight);
  void Add(std::initializer_list<Vertex> triangles);

  Device& device_;
  Bounds screen_;
  PixelRect clip_;
  std::vector<DrawState> states_;
  std::vector<Shape> shapes_;
  std::vector<Vertex> vertices_, run_;
  Coverage coverage_;
};
