/*
 * Finds the cells that can show in the painter's clip, gives each tile a place and a picture from
 * numbers seeded by its cell, and draws them. Shadows are drawn while the tiles are still being
 * collected, so they all end up beneath.
 */
#include "engine/draw/tile_layer.h"

#include <glm/common.hpp>

#include "engine/core/random.h"
#include "engine/draw/painter.h"

namespace {

struct Tile {
  const Sprite* sprite;
  Vec2 position;
  uint64_t rank;
};

bool IsOnEdge(const CellLayer& layer, Cell cell) {
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      if (!layer.HasTile(cell + Cell(x, y))) return true;
    }
  }
  return false;
}

}  // namespace

void TileLayer::Draw(Painter& painter, const Affine& toScreen) {
  if (sprites.empty()) return;
  Vec2 reach{};
  for (const Sprite* sprite : sprites) reach = glm::max(reach, glm::max(-sprite->Box().min, sprite->Box().max));
  // A tile whose cell lies outside the view can still hang into it by this much, so the range of
  // cells is widened on each side.
  reach += jitter + glm::abs(underOffset);
  const Bounds seen = Transformed(toScreen.Inverse(), painter.Clip());
  const Cell first(glm::max(glm::floor((seen.min - reach) / Pitch()), Vec2(First())));
  const Cell last(glm::min(glm::floor((seen.max + reach) / Pitch()), Vec2(First() + Count() - 1)));

  std::vector<Tile> tiles;
  for (Cell cell(0, last.y); cell.y >= first.y; --cell.y) {
    for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
      if (!HasTile(cell)) continue;
      // The same cell gives the same numbers in every frame, provided the draws below keep their
      // order. Row -1 becomes 0xFFFFFFFF; without the 32-bit cast its sign would spill over the
      // half that holds x.
      RandomSource random(static_cast<uint64_t>(cell.x) << 32 | static_cast<uint32_t>(cell.y));
      const Vec2 position =
          (Vec2(cell) + 0.5f) * Pitch() + Vec2{random.Range(-jitter, jitter), random.Range(-jitter, jitter)};
      tiles.push_back({sprites[random.Bits() % sprites.size()], position, random.Bits()});
      // A single empty neighbour, even a diagonal one, makes this an edge.
      if (under && IsOnEdge(*this, cell))
        painter.DrawSprite(*under, toScreen * Affine{.origin = position + underOffset}, color);
    }
  }
  if (shuffle) std::ranges::sort(tiles, {}, &Tile::rank);
  for (const Tile& tile : tiles) painter.DrawSprite(*tile.sprite, toScreen * Affine{.origin = tile.position}, color);
}
