#pragma once

#include <future>
#include <map>

#include "engine/draw/render/atlas.h"

class Sprite;

// Hands out sprites and glyphs at about the size they are drawn, rasterising each on first need. Sizes
// go in steps, so that what grows or shrinks is not rasterised again in every frame.
class Gallery {
 public:
  explicit Gallery(Device& device) : atlas_(device) {}

  // From now on a large sprite is rasterised in the background, and a rough copy stands in until it is done.
  void NeverWait() { waits_ = false; }

  // Makes this scale one of the steps, so that what is drawn at it is sharp to the pixel.
  void SetNativeScale(float pixelsPerUnit) { native_ = pixelsPerUnit; }
  // The first step that is fine enough.
  float Step(float pixelsPerUnit) const;

  // In art units.
  const Patch& SpriteAt(const Sprite& sprite, float pixelsPerUnit);
  // In pixels from the start of the base line. `outline` is in pixels too.
  const Patch& GlyphAt(char32_t character, int size, float outline);

  void EndFrame();
  size_t Bytes() const { return atlas_.Bytes(); }

 private:
  struct Job {
    std::future<Atlas::Picture> picture;
    Bounds box;
  };

  const Patch& RoughCopy(const Sprite& sprite, Cell pixels);

  Atlas atlas_;
  std::map<Atlas::Key, Job> jobs_;
  bool waits_ = true;
  float native_ = 1;
};
