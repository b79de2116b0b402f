#pragma once

#include <memory>
#include <span>

#include "engine/draw/render/bitmap.h"

struct Vertex {
  // In pixels from the target's top left.
  Vec2 position;
  Pixel color;
  // From (0,0) at the texture's top left to (1,1).
  Vec2 uv;
};

class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Write(const Bitmap& pixels, Cell at) = 0;
};

// What a run of triangles has in common.
struct DrawState {
  // One of the same device's, or null for plain colour.
  const Texture* texture = nullptr;
  // False when all is opaque, which spares reading the target.
  bool blend = true;
  PixelRect clip;

  bool operator==(const DrawState&) const = default;
};

// Where triangles end up: a window or a picture in memory.
class Device {
 public:
  virtual ~Device() = default;

  // What has not been written of it is undefined. It must not outlive the device.
  virtual std::unique_ptr<Texture> MakeTexture(Cell size) = 0;
  virtual void Draw(const DrawState& state, std::span<const Vertex> triangles) = 0;
};
