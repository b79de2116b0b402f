#include "engine/window/sdl_device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <glm/common.hpp>
#include <stdexcept>

namespace {

// Both software renderers, SDL's and OpenGL's, have their fast paths for this order of channels only.
constexpr auto kFormat = SDL_PIXELFORMAT_ARGB8888;

class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, Cell size)
      : texture_(SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y), &SDL_DestroyTexture) {
    if (!texture_) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
  }

  SDL_Texture* Get() const { return texture_.get(); }

  void Write(const Bitmap& pixels, Cell at) override {
    // A few rows at a time, so that a backdrop needs no second copy of itself.
    constexpr int kRowsAtOnce = 32;
    const Cell size = pixels.Size();
    std::vector<Uint32> converted(static_cast<size_t>(size.x) * std::min(size.y, kRowsAtOnce));
    for (int y = 0; y < size.y; y += kRowsAtOnce) {
      const SDL_Rect rows{at.x, at.y + y, size.x, std::min(kRowsAtOnce, size.y - y)};
      SDL_ConvertPixels(rows.w, rows.h, SDL_PIXELFORMAT_RGBA32, &pixels.At(0, y), pixels.RowBytes(), kFormat,
                        converted.data(), pixels.RowBytes());
      SDL_UpdateTexture(Get(), &rows, converted.data(), pixels.RowBytes());
    }
  }

 private:
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> texture_;
};

}  // namespace

SdlDevice::SdlDevice(SDL_Window& window, bool waitForDisplay) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Nothing needs depth, and without it OpenGL in software takes its fast paths for flat drawing.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // SDL tries its renderers in turn, the software one last.
  renderer_ = SDL_CreateRenderer(&window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer_) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
  isSoftware_ = std::string_view(Name()) == "software";
}

SdlDevice::~SdlDevice() { SDL_DestroyRenderer(renderer_); }

const char* SdlDevice::Name() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name;
}

Cell SdlDevice::Size() const {
  Cell size{};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void SdlDevice::Clear(Pixel color) {
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
}

void SdlDevice::Present() { SDL_RenderPresent(renderer_); }

std::unique_ptr<Texture> SdlDevice::MakeTexture(Cell size) { return std::make_unique<SdlTexture>(renderer_, size); }

void SdlDevice::Draw(const DrawState& state, std::span<const Vertex> triangles) {
  if (state.clip.size.x <= 0 || state.clip.size.y <= 0) return;
  const SDL_Rect clip{state.clip.at.x, state.clip.at.y, state.clip.size.x, state.clip.size.y};
  SDL_RenderSetClipRect(renderer_, &clip);

  SDL_Texture* texture = state.texture ? static_cast<const SdlTexture*>(state.texture)->Get() : nullptr;
  const SDL_BlendMode mode = state.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (texture) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  if (isSoftware_) {
    // It cuts off a rectangle's place and size separately, which would open seams between slices.
    rounded_.assign(triangles.begin(), triangles.end());
    for (Vertex& vertex : rounded_) vertex.position = glm::round(vertex.position);
    triangles = rounded_;
  }
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
  SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(triangles.data()),
                     static_cast<int>(triangles.size()), nullptr, 0);
}
