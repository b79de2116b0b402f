#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <numbers>

// Like a float, a vector has no value until it is given one: write `Vec3 position{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Cell = glm::ivec2;

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float ToRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// Drops the fraction. Where a cast would be undefined, stops at the ends of the range; NaN gives 0.
inline int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
// Halves go to the even neighbour.
inline int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

// In content: "#rrggbb" or "#rrggbbaa".
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

// An axis-aligned box, edges included.
struct Bounds {
  Vec2 min{}, max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Bounds& b) const {
    return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
  }
  bool operator==(const Bounds&) const = default;
};

// A transform of the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{};

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(ToRadians(degrees)), s = std::sin(ToRadians(degrees));
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }

  // A transform scaled to nothing has no inverse; its stand-in sends every point to the origin.
  Affine Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};
