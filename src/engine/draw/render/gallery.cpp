#include "engine/draw/render/gallery.h"

#include <glm/common.hpp>

#include "engine/core/errors.h"
#include "engine/draw/render/font.h"
#include "engine/draw/render/svg.h"
#include "engine/draw/sprite.h"

namespace {

// Three steps to a doubling, from an eighth of the native scale to eight times it.
constexpr float kStepRatio = 1.259921f;
constexpr int kStepsEachWay = 9;
// A slight enlargement does not show, and it lets a breathing figure or a pulsing button keep its step.
constexpr float kTolerance = 1.06f;
// Every graphics card takes a texture of 4096, and the atlas adds a border.
constexpr float kLongestSide = 4094;
// A sprite of this many pixels is too slow to rasterise in the middle of a zoom.
constexpr int kCostlyPixels = 500'000;
constexpr float kRoughPixels = 60'000;
constexpr float kOutlineStepsPerPixel = 4;

Cell PixelsOf(const Sprite& sprite, float scale) {
  const Vec2 size = sprite.Size();
  return glm::max(Cell(size * std::min(scale, kLongestSide / std::max(size.x, size.y)) + 0.5f), 1);
}

Atlas::Key KeyOf(bool isGlyph, uint64_t subject, int first, int second) {
  return uint64_t{isGlyph} << 63 | subject << 32 | static_cast<uint64_t>(first) << 16 | static_cast<uint64_t>(second);
}

Atlas::Key KeyOf(const Sprite& sprite, Cell pixels) { return KeyOf(false, sprite.Index(), pixels.x, pixels.y); }

}  // namespace

float Gallery::Step(float pixelsPerUnit) const {
  const float needed = pixelsPerUnit / kTolerance;
  float step = native_;
  for (int i = 0; i < kStepsEachWay && step < needed; ++i) step *= kStepRatio;
  for (int i = 0; i < kStepsEachWay && step / kStepRatio >= needed; ++i) step /= kStepRatio;
  return step;
}

const Patch& Gallery::SpriteAt(const Sprite& sprite, float pixelsPerUnit) {
  const float step = Step(pixelsPerUnit);
  const Cell pixels = PixelsOf(sprite, step);
  if (const Patch* known = atlas_.Find(KeyOf(sprite, pixels))) return *known;
  if (pixels.x * pixels.y > kCostlyPixels) {
    for (const float near : {step * kStepRatio, step / kStepRatio}) {
      if (const Patch* known = atlas_.Find(KeyOf(sprite, PixelsOf(sprite, near)))) return *known;
    }
    if (!waits_) return RoughCopy(sprite, pixels);
  }
  return atlas_.Add(KeyOf(sprite, pixels), Atlas::Picture(RasteriseSprite(sprite, pixels)), sprite.Box());
}

const Patch& Gallery::RoughCopy(const Sprite& sprite, Cell pixels) {
  if (!jobs_.contains(KeyOf(sprite, pixels))) {
    // The job has its own copy of the sprite, since the run may end first.
    const auto rasterise = [sprite, pixels] { return Atlas::Picture(RasteriseSprite(sprite, pixels)); };
    jobs_[KeyOf(sprite, pixels)] = {std::async(std::launch::async, rasterise), sprite.Box()};
  }
  const Cell rough = PixelsOf(sprite, std::sqrt(kRoughPixels / (sprite.Size().x * sprite.Size().y)));
  if (const Patch* known = atlas_.Find(KeyOf(sprite, rough))) return *known;
  return atlas_.Add(KeyOf(sprite, rough), Atlas::Picture(RasteriseSprite(sprite, rough)), sprite.Box());
}

void Gallery::EndFrame() {
  // One a frame, since handing a large picture to the device takes a while too.
  const auto done = std::ranges::find_if(jobs_, [](const auto& job) {
    return job.second.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  if (done != jobs_.end()) {
    const auto job = jobs_.extract(done);
    Guarded(nullptr, [&] { atlas_.Add(job.key(), job.mapped().picture.get(), job.mapped().box); });
  }
  atlas_.EndFrame();
}

const Patch& Gallery::GlyphAt(char32_t character, int size, float outline) {
  const int outlineSteps = RoundToInt(outline * kOutlineStepsPerPixel);
  const Atlas::Key key = KeyOf(true, character, size, outlineSteps);
  if (const Patch* known = atlas_.Find(key)) return *known;
  const auto [pixels, pen] =
      Font::Get().Rasterise(character, size, static_cast<float>(outlineSteps) / kOutlineStepsPerPixel);
  const Vec2 bottomLeft(-pen.x, pen.y - pixels.Size().y);
  return atlas_.Add(key, Atlas::Picture(pixels), {bottomLeft, bottomLeft + Vec2(pixels.Size())});
}
