#include "engine/draw/ground_layer.h"

#include "engine/draw/painter.h"

// Each tile is a soft mound. The mounds are summed, and the shape is where the sum passes a level.
namespace {

constexpr int kSamplesPerCell = 6;
// In cells: how wide a mound is, and how far off it still counts.
constexpr float kSpread = 0.55f;
constexpr int kReach = 2;
// A filled plain stands at 1. This level lets a lone tile show, and a road of one tile be about one wide.
constexpr float kLevel = 0.41f;
// The weight of the mound that joins two tiles at a corner.
constexpr float kBridge = 0.35f;

}  // namespace

Contour GroundLayer::TraceShape() const {
  const Cell size = (Count() + 2 * kReach) * kSamplesPerCell + 1;
  std::vector<float> samples(static_cast<size_t>(size.x) * size.y, -kLevel);
  const auto addMound = [&](Cell centre, float weight) {
    constexpr int kSpan = kReach * kSamplesPerCell;
    constexpr float kWidth = 2 * kSpread * kSpread;
    for (int y = -kSpan; y <= kSpan; ++y) {
      for (int x = -kSpan; x <= kSpan; ++x) {
        const Vec2 offset = Vec2(x, y) / float{kSamplesPerCell};
        samples[(centre.y + y) * size.x + centre.x + x] +=
            weight * std::exp(-glm::dot(offset, offset) / kWidth) / (std::numbers::pi_v<float> * kWidth);
      }
    }
  };

  for (int y = 0; y < Count().y; ++y) {
    for (int x = 0; x < Count().x; ++x) {
      const auto has = [&](int right, int up) { return HasTile(First() + Cell(x + right, y + up)); };
      if (!has(0, 0)) continue;
      const Cell centre = (Cell(x, y) + kReach) * kSamplesPerCell + kSamplesPerCell / 2;
      addMound(centre, 1);
      for (const int side : {-1, 1}) {
        if (has(side, 1) && !has(side, 0) && !has(0, 1))
          addMound(centre + Cell(side, 1) * (kSamplesPerCell / 2), kBridge);
      }
    }
  }
  return Contour::Trace(samples, size.x);
}

void GroundLayer::Draw(Painter& painter, const Affine& toScreen) {
  if (!shape_) shape_ = TraceShape();
  const float step = Pitch() / kSamplesPerCell;
  const Affine samplesToScreen = toScreen * Affine::From(Vec2(First() - kReach) * Pitch(), 0, Vec2(step));
  painter.FillTriangles(samplesToScreen, shape_->triangles, color);
  for (const auto& loop : shape_->loops)
    painter.DrawLoop(samplesToScreen, loop, edgeWidth / step, edgeWidth > 0 ? edgeColor : color);
}
