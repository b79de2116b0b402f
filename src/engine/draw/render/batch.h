#pragma once

#include <vector>

#include "engine/draw/render/device.h"

// Gathers triangles for as long as they have one state, and turns screen points (y up) into the target's.
class Batch {
 public:
  explicit Batch(Device& device) : device_(device) {}

  // Where the screen's bottom left lies on the target.
  void SetOrigin(Cell origin) { origin_ = origin; }

  void SetClip(const Bounds& screen) {
    const Cell topLeft(ToTarget({screen.min.x, screen.max.y}) + 0.5f),
        bottomRight(ToTarget({screen.max.x, screen.min.y}) + 0.5f);
    clip_ = {topLeft, bottomRight - topLeft};
  }

  // For the triangles that follow.
  void Use(const Texture* texture, bool blend) {
    const DrawState state{texture, blend, clip_};
    if (state == state_) return;
    Flush();
    state_ = state;
  }

  Vertex At(Vec2 screen, Pixel color, Vec2 uv = {}) const { return {ToTarget(screen), color, uv}; }
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { vertices_.insert(vertices_.end(), {a, b, c}); }
  // The corners go round from the bottom left. SDL's software renderer knows an upright rectangle only when
  // it is cut from top left to bottom right, and garbles large ones that it takes for triangles.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices_.insert(vertices_.end(), {d, a, b, d, b, c});
  }

  void Flush() {
    if (!vertices_.empty()) device_.Draw(state_, vertices_);
    vertices_.clear();
  }

 private:
  Vec2 ToTarget(Vec2 screen) const { return {origin_.x + screen.x, origin_.y - screen.y}; }

  Device& device_;
  Vec2 origin_{};
  PixelRect clip_;
  DrawState state_;
  std::vector<Vertex> vertices_;
};
