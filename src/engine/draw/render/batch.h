#pragma once

#include <vector>

#include "engine/draw/render/device.h"

// Gathers a frame's triangles into runs of one state, and turns screen points (y up) into the target's.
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
    if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, vertices_.size()});
  }

  Vertex At(Vec2 screen, Pixel color, Vec2 uv = {}) const { return {ToTarget(screen), color, uv}; }
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { vertices_.insert(vertices_.end(), {a, b, c}); }
  // The corners go round from the bottom left. SDL's software renderer knows an upright rectangle only when
  // it is cut from top left to bottom right, and garbles large ones that it takes for triangles.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices_.insert(vertices_.end(), {d, a, b, d, b, c});
  }

  void Flush() {
    for (size_t i = 0; i < runs_.size(); ++i) {
      const size_t first = runs_[i].first, end = i + 1 < runs_.size() ? runs_[i + 1].first : vertices_.size();
      if (end > first) device_.Draw(runs_[i].state, std::span(vertices_).subspan(first, end - first));
    }
    Discard();
  }

  void Discard() {
    runs_.clear();
    vertices_.clear();
  }

 private:
  struct Run {
    DrawState state;
    size_t first;
  };

  Vec2 ToTarget(Vec2 screen) const { return {origin_.x + screen.x, origin_.y - screen.y}; }

  Device& device_;
  Vec2 origin_{};
  PixelRect clip_;
  std::vector<Run> runs_;
  std::vector<Vertex> vertices_;
};
