#pragma once

#include "engine/draw/render/device.h"

// Draws into memory. SDL's software renderer neither filters turned sprites nor places them between
// pixels; this does both, so that a screenshot shows what the window shows.
class PictureDevice : public Device {
 public:
  // Starts a black picture.
  void Reset(Cell size) { picture_ = Bitmap(size, {0, 0, 0, 255}); }
  const Bitmap& Picture() const { return picture_; }

  std::unique_ptr<Texture> MakeTexture(Cell size) override;
  void Draw(const DrawState& state, std::span<const Vertex> triangles) override;

 private:
  void DrawTriangle(const DrawState& state, Vertex a, Vertex b, Vertex c);

  Bitmap picture_;
};
