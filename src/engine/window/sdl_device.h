#pragma once

#include <vector>

#include "engine/draw/render/device.h"

struct SDL_Renderer;
struct SDL_Window;

// Draws into a window, with OpenGL where there is any and in software otherwise.
class SdlDevice : public Device {
 public:
  // Throws when nothing can draw into the window.
  SdlDevice(SDL_Window& window, bool waitForDisplay);
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;
  ~SdlDevice() override;

  const char* Name() const;
  // In pixels, which on a dense display are more than the window's size.
  Cell Size() const;
  void Clear(Pixel color);
  void Present();

  std::unique_ptr<Texture> MakeTexture(Cell size) override;
  void Draw(const DrawState& state, std::span<const Vertex> triangles) override;

 private:
  SDL_Renderer* renderer_;
  bool isSoftware_ = false;
  std::vector<Vertex> rounded_;
};
