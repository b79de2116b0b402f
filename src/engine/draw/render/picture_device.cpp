/*
 * Draws textured and tinted triangles into a bitmap on the CPU. Draw takes the vertices in threes
 * and ignores an incomplete rest; DrawTriangle then walks the rows, finds where each enters and
 * leaves the triangle, and mixes the sampled colour into the picture. Textures must come from
 * MakeTexture, since they are cast to MemoryTexture without a check.
 */
#include "engine/draw/render/picture_device.h"

#include <glm/common.hpp>
#include <glm/ext/vector_float4.hpp>

namespace {

glm::vec4 Channels(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

class MemoryTexture : public Texture {
 public:
  explicit MemoryTexture(Cell size) : pixels_(size) {}

  void Write(const Bitmap& pixels, Cell at) override { pixels_.Paste(pixels, at); }

  // Mixes the four nearest pixels. Their centres lie at halves: on a texture 4 wide, a u of 0.5
  // becomes 1.5, midway between pixels 1 and 2. The clamp repeats the edge pixels outwards.
  glm::vec4 Sample(Vec2 uv) const {
    const Vec2 at = glm::clamp(uv * Vec2(pixels_.Size()) - 0.5f, Vec2(0), Vec2(pixels_.Size() - 1));
    const Cell low(at), high = glm::min(low + 1, pixels_.Size() - 1);
    const Vec2 weight = at - Vec2(low);
    const auto row = [&](int y) {
      return glm::mix(Channels(pixels_.At(low.x, y)), Channels(pixels_.At(high.x, y)), weight.x);
    };
    return glm::mix(row(low.y), row(high.y), weight.y);
  }

 private:
  Bitmap pixels_;
};

// The first pixel of a row or column whose centre lies at or past `edge`. Both triangles that share an
// edge get the same answer, so no pixel is missed or drawn twice.
int FirstPixel(float edge, int least, int count) { return std::clamp(CeilToInt(edge - 0.5f), least, least + count); }

// The row's centre must lie between two points of different height, or this divides by zero.
// DrawTriangle's choice of rows and edges sees to that.
float Crossing(Vec2 top, Vec2 bottom, float y) { return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y); }

}  // namespace

std::unique_ptr<Texture> PictureDevice::MakeTexture(Cell size) { return std::make_unique<MemoryTexture>(size); }

void PictureDevice::Draw(const DrawState& state, std::span<const Vertex> triangles) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    DrawTriangle(state, triangles[i], triangles[i + 1], triangles[i + 2]);
}

void PictureDevice::DrawTriangle(const DrawState& state, Vertex a, Vertex b, Vertex c) {
  // Three swaps sort the corners from top to bottom. The vertices are copies, so the caller's stay
  // in order.
  if (a.position.y > b.position.y) std::swap(a, b);
  if (b.position.y > c.position.y) std::swap(b, c);
  if (a.position.y > b.position.y) std::swap(a, b);

  // Turns a point into its weights for b and c; the weight of a is what remains to 1.
  const Affine toWeights = Affine{b.position - a.position, c.position - a.position, a.position}.Inverse();
  const Affine toUv = Affine{b.uv - a.uv, c.uv - a.uv, a.uv} * toWeights;
  const glm::vec4 tint = Channels(a.color) / 255.f;
  const glm::vec4 towardsB = Channels(b.color) / 255.f - tint, towardsC = Channels(c.color) / 255.f - tint;
  const auto* texture = static_cast<const MemoryTexture*>(state.texture);
  const auto [corner, extent] = state.clip;

  const int endY = FirstPixel(c.position.y, corner.y, extent.y);
  for (int y = FirstPixel(a.position.y, corner.y, extent.y); y < endY; ++y) {
    const float middle = static_cast<float>(y) + 0.5f;
    const float one = Crossing(a.position, c.position, middle);
    const float other =
        middle < b.position.y ? Crossing(a.position, b.position, middle) : Crossing(b.position, c.position, middle);
    // The long edge from a to c may be on either side, hence the minimum and maximum.
    const int endX = FirstPixel(std::max(one, other), corner.x, extent.x);
    for (int x = FirstPixel(std::min(one, other), corner.x, extent.x); x < endX; ++x) {
      const Vec2 centre(static_cast<float>(x) + 0.5f, middle), weights = toWeights(centre);
      const glm::vec4 ink = (texture ? texture->Sample(toUv(centre)) : glm::vec4(255)) *
                            (tint + towardsB * weights.x + towardsC * weights.y);
      Pixel& pixel = picture_.At(x, y);
      // Ink of 200 with an alpha of 51 over 100 gives 120. The added half makes the later cast
      // round instead of cutting off.
      const glm::vec4 mixed =
          glm::clamp(glm::mix(Channels(pixel), ink, state.blend ? ink.a / 255 : 1) + 0.5f, 0.f, 255.f);
      pixel = {static_cast<uint8_t>(mixed.r), static_cast<uint8_t>(mixed.g), static_cast<uint8_t>(mixed.b), 255};
    }
  }
}
