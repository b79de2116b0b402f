#pragma once

#include <string>

#include "campaign/map/map_grid.h"
#include "engine/content/asset.h"

// The look of a chapter's land, kept in Data/Map/Themes.
struct MapTheme : Asset {
  // The folder with its Tree1, Tree2, Rock, Bush, Landmark, Tuft1 and Tuft2.
  std::string art;
  // Colours.
  std::string wild, ground, road, roadEdge, water, waterEdge;

  FIELDS(MapTheme, art, wild, ground, road, roadEdge, water, waterEdge)
};

// Fills in the base scene's ground layers, and plants the wild as far out as the hero can ever see.
// `legend` gives the sprite of each further character of the grid: a theme's by its name, any other by its path.
void WriteScenery(Node& scene, const MapGrid& grid, const MapTheme& theme, const Node& legend);
