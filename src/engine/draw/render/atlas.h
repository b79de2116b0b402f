#pragma once

#include <list>
#include <memory>
#include <unordered_map>

#include "engine/draw/render/device.h"

// Where one rasterised sprite or glyph lies.
struct Patch {
  // Null when there is nothing to see.
  const Texture* texture = nullptr;
  // What it covers, in its picture's own units, and how those map to the texture.
  Bounds box;
  Vec2 uvOrigin{}, uvScale{};
  // Large and without a clear pixel, so worth drawing unblended.
  bool solid = false;
  // A part of `box` that nothing shows through. It may be empty.
  Bounds core;
};

// Keeps patches on textures: small ones together on pages, so that a crowd is one draw call, and each
// large one on its own. What has not been drawn for a while makes room once the textures are over budget.
class Atlas {
 public:
  using Key = uint64_t;

  // A bitmap trimmed and bordered for a texture. Any thread may make one.
  struct Picture {
    explicit Picture(const Bitmap& whole);

    Cell wholeSize;
    PixelRect inked, core;
    Bitmap padded;
    bool opaque = false;
  };

  explicit Atlas(Device& device);
  ~Atlas();

  // Both count as a use. The patch holds until EndFrame.
  const Patch* Find(Key key);
  // Stores a picture that covers `box`.
  const Patch& Add(Key key, const Picture& picture, const Bounds& box);

  void EndFrame();
  size_t Bytes() const;

 private:
  struct Sheet;
  struct Entry {
    Patch patch;
    const Sheet* sheet = nullptr;
    int pixels = 0;
    int lastUse = 0;
  };

  std::pair<Sheet*, Cell> FindRoom(Cell size);
  bool DropIdlestSheet();

  Device& device_;
  std::list<Sheet> sheets_;
  std::unordered_map<Key, Entry> entries_;
  int frame_ = 0;
};
