#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"

// A chapter's map as it is written: the one key of a scene that uses Prefabs/Map/Chapter.
// docs/maps.md says how to write one.
struct ChapterMap {
  static constexpr const char* kKey = "ChapterMap";

  // Turns the key into the scene's ground, scenery, fog and objects.
  static void Expand(Node& scene, const Node& settings);

  int chapter = 0;
  // A name in Data/Map.
  std::string theme;
  // See map_grid.h, map_scenery.h and map_objects.h.
  Node grid, legend, objects;
  // The marks that the arrow leads to, in order.
  Node guide;

  FIELDS(ChapterMap, chapter, theme, grid, legend, objects, guide)
};
