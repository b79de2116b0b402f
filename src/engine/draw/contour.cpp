/*
 * Traces where a sampled field is above zero, by marching squares. Run fills full squares in
 * strips and hands the rest to Cut, which adds the inside part of a square and links the points
 * where the outline crosses its sides. Once all squares are done, FollowLoop joins those links
 * into loops.
 */
#include "engine/draw/contour.h"

#include <array>
#include <map>

namespace {

// Points of a loop that lie closer than this would make its direction waver.
constexpr float kShortestSegment = 0.3f;

// Marching squares.
class Tracer {
 public:
  Tracer(const std::vector<float>& samples, int width) : samples_(samples), width_(width) {}

  Contour Run() {
    const int height = static_cast<int>(samples_.size()) / width_;
    for (int y = 0; y + 1 < height; ++y) {
      int runStart = 0;
      for (int x = 0; x + 1 < width_; ++x) {
        const int low = y * width_ + x;
        // Counterclockwise from the bottom left, an order that Cut relies on.
        const std::array corners{low, low + 1, low + 1 + width_, low + width_};
        if (std::ranges::all_of(corners, [&](int corner) { return IsInside(corner); })) continue;
        // The full squares since the last cut one make a single strip.
        if (runStart < x) Fill({{runStart, y}, {x, y}, {x, y + 1}, {runStart, y + 1}});
        runStart = x + 1;
        Cut(corners);
      }
    }
    while (!next_.empty()) FollowLoop();
    return std::move(contour_);
  }

 private:
  // A side of a square that the outline crosses: the sample inside, and the one outside.
  using Crossing = std::pair<int, int>;

  bool IsInside(int sample) const { return samples_[sample] > 0; }
  Vec2 PointOf(int sample) const { return {sample % width_, sample / width_}; }
  Vec2 PointOf(Crossing crossing) const {
    const auto [in, out] = crossing;
    // Samples of 0.6 inside and -0.2 outside put the point 0.75 of the way across. The divisor is
    // positive, since only the first is above zero.
    return PointOf(in) + (PointOf(out) - PointOf(in)) * (samples_[in] / (samples_[in] - samples_[out]));
  }

  void Cut(const std::array<int, 4>& corners) {
    std::vector<Vec2> polygon;
    for (size_t i = 0; i < 4; ++i) {
      if (!IsInside(corners[i])) continue;
      polygon.push_back(PointOf(corners[i]));
      if (IsInside(corners[(i + 1) % 4])) continue;
      // Ends at corner i at the latest. With two opposite corners inside it stops at the other,
      // which joins the two.
      size_t back = i + 2;
      while (!IsInside(corners[back % 4])) ++back;
      const Crossing leaving{corners[i], corners[(i + 1) % 4]}, entering{corners[back % 4], corners[(back - 1) % 4]};
      polygon.insert(polygon.end(), {PointOf(leaving), PointOf(entering)});
      // The square beyond that side leaves by the same crossing, which chains the links.
      next_[leaving] = entering;
    }
    Fill(polygon);
  }

  void Fill(const std::vector<Vec2>& convex) {
    for (size_t i = 2; i < convex.size(); ++i)
      contour_.triangles.insert(contour_.triangles.end(), {convex[0], convex[i - 1], convex[i]});
  }

  void FollowLoop() {
    std::vector<Vec2>& loop = contour_.loops.emplace_back();
    // Each link is taken out as it is followed, so the loop ends on coming back to its first
    // crossing.
    for (auto link = next_.extract(next_.begin()); link; link = next_.extract(link.mapped())) {
      const Vec2 point = PointOf(link.key());
      if (loop.empty() || glm::distance(point, loop.back()) > kShortestSegment) loop.push_back(point);
    }
  }

  const std::vector<float>& samples_;
  int width_;
  std::map<Crossing, Crossing> next_;
  Contour contour_;
};

}  // namespace

Contour Contour::Trace(const std::vector<float>& samples, int width) { return Tracer(samples, width).Run(); }
