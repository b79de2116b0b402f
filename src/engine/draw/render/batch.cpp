/*
 * Collects a frame's triangles and hands them to the device in Flush, without what later shapes
 * cover. The order of calls matters: SetClip, then Use, which records the clip in the state, then
 * the shapes, each of which takes the latest state. Flush empties the states too, so Use must come
 * again before the next shape.
 */
#include "engine/draw/render/batch.h"

#include <array>
#include <glm/common.hpp>

#include "engine/draw/painter.h"

void Batch::Begin(const PixelRect& screen) { screen_ = {screen.at, screen.at + screen.size}; }

void Batch::SetClip(const Bounds& screen) {
  const Bounds box = ToTarget(screen);
  // Adding a half before the cut rounds to the nearest pixel, so clips that share an edge meet
  // without a gap.
  const Cell topLeft(box.min + 0.5f), bottomRight(box.max + 0.5f);
  clip_ = {topLeft, bottomRight - topLeft};
}

// A box wholly outside the clip collapses to no area on its edge.
Bounds Batch::Clipped(const Bounds& box) const {
  const Vec2 first = clip_.at, end = clip_.at + clip_.size;
  return {glm::clamp(box.min, first, end), glm::clamp(box.max, first, end)};
}

void Batch::Add(std::initializer_list<Vertex> triangles) {
  Bounds extent{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vertex& vertex : triangles)
    extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
  shapes_.push_back(
      {states_.size() - 1, vertices_.size(), triangles.size(), Clipped(extent), {screen_.min, screen_.min}});
  vertices_.insert(vertices_.end(), triangles);
}

// Must directly follow the shape it describes, under the same clip.
void Batch::SetOpaque(const Bounds& screen) { shapes_.back().opaque = Clipped(ToTarget(screen)); }

// Cuts a textured quad to what is in sight by treating it as a unit square: if only the right half
// shows, `low.x` is 0.5 and the texture starts halfway too. A turned quad keeps somewhat more than
// is seen.
void Batch::Trim(const Shape& picture, const Bounds& inSight) {
  const std::span corners = std::span(vertices_).subspan(picture.first, picture.count);
  // As AddQuad ordered them.
  const Vertex up = corners[0], start = corners[1], across = corners[2];
  const Affine toTarget{across.position - start.position, up.position - start.position, start.position};
  const Affine toTexture{across.uv - start.uv, up.uv - start.uv, start.uv};
  const Bounds part = Transformed(toTarget.Inverse(), inSight);
  const Vec2 low = glm::clamp(part.min, 0.f, 1.f), high = glm::clamp(part.max, 0.f, 1.f);

  const Vec2 lowRight(high.x, low.y), highLeft(low.x, high.y);
  std::ranges::transform(std::array{highLeft, low, lowRight, highLeft, lowRight, high}, corners.begin(), [&](Vec2 at) {
    return Vertex{toTarget(at), start.color, toTexture(at)};
  });
}

void Batch::Flush() {
  coverage_.Reset(screen_);
  // From front to back: each shape is tested against those drawn after it, and only then adds its
  // own cover, or it would hide itself.
  std::for_each(shapes_.rbegin(), shapes_.rend(), [this](Shape& shape) {
    const std::optional<Bounds> inSight = coverage_.InSight(shape.extent);
    shape.isHidden = !inSight;
    if (shape.isHidden) return;
    const bool isPartlyHidden = !inSight->Contains(shape.extent.min) || !inSight->Contains(shape.extent.max);
    if (isPartlyHidden && states_[shape.state].texture) Trim(shape, *inSight);
    coverage_.Add(shape.opaque);
  });
  // Done before the runs are formed, so equal states with only hidden shapes between them share a
  // call.
  std::erase_if(shapes_, [](const Shape& shape) { return shape.isHidden; });

  for (auto shape = shapes_.begin(); shape != shapes_.end();) {
    const DrawState& state = states_[shape->state];
    for (run_.clear(); shape != shapes_.end() && states_[shape->state] == state; ++shape) {
      run_.insert(run_.end(), &vertices_[shape->first], &vertices_[shape->first] + shape->count);
    }
    device_.Draw(state, run_);
  }
  states_.clear();
  shapes_.clear();
  vertices_.clear();
}
