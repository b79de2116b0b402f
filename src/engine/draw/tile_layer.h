#pragma once

#include "engine/draw/cell_layer.h"
#include "engine/draw/sprite.h"

// Draws a sprite on each tile. Which one, and how far off centre, depends on the cell alone, so puffs
// that overlap read as one cloud that holds still.
//   TileLayer: {filled: [20, 60], sprites: [Art/Map/Fog1, Art/Map/Fog2], jitter: 16, shuffle: true, under:
//   Art/Map/FogShadow}
class TileLayer : public CellLayer {
 public:
  void Draw(Painter& painter, const Affine& toScreen) override;

  std::vector<const Sprite*> sprites;
  // In art units, each way.
  float jitter = 0;
  // Upper rows are drawn first, unless this mixes the order so that no rows show.
  bool shuffle = false;
  // A shadow beneath all the tiles, drawn along the edge of what they cover.
  const Sprite* under = nullptr;
  Vec2 underOffset{0, -14};

  FIELDS(TileLayer, sprites, jitter, shuffle, under, underOffset)
};
