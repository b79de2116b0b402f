/*
 * Expands a chapter's one written key into a whole scene. The grid is read first and the objects'
 * ground overrides are applied to it at once, because the scenery, the walkable ground and the
 * guards' passages are all worked out from the finished terrain. Each writer then fills its own
 * child of the scene, and the hero, the camera and the fog are placed from the grid at the end.
 */
#include "campaign/map/chapter_map.h"

#include "campaign/map/map_objects.h"
#include "campaign/map/map_scenery.h"
#include "campaign/map/node_writing.h"
#include "engine/content/assets.h"

using namespace NodeWriting;

namespace {

// In cells. More than the tallest screen sees, even of a bullet that has flown off the grid.
constexpr int kFogMargin = 32;

// An entry's 'on' replaces the terrain that the grid guessed beneath its mark: with '~', every
// cell of that mark becomes water.
void ApplyGroundOverrides(MapGrid& grid, const Node& objects) {
  for (const Node& entry : objects.Map()) {
    const Node* on = entry.Find("on");
    if (!on) continue;
    if (on->Text().size() != 1) on->Fail("expected one character of terrain");
    for (const Cell cell : grid.CellsOf(entry.key, entry)) grid.Set(cell, on->text.front());
  }
}

void WriteWalkableGround(Node& ground, const MapGrid& grid) {
  std::vector<std::string> rows = grid.Rows();
  for (std::string& row : rows) {
    // Grass and road keep their characters and all else is blocked, so '.=~_' is written as
    // '.=##'.
    std::ranges::replace_if(
        row, [](char terrain) { return terrain != MapGrid::kGrass && terrain != MapGrid::kRoad; }, MapGrid::kWild);
  }
  Put(ground, "position", grid.Origin());
  ground.Erase("NavGround");
  Put(Entry(ground, "NavGround"), "rows", rows);
}

void WriteGuide(Node& guide, const MapGrid& grid, const Node& marks) {
  std::vector<std::string> targets;
  for (const Node& mark : marks.List()) {
    // Called only for its check: a mark that is not in the grid fails here.
    grid.CellsOf(mark.Text(), mark);
    // The first object of a mark bears the mark's bare name, so the arrow leads to that one when
    // there are several.
    targets.push_back("Objects/" + mark.text);
  }
  Put(guide, "active", !targets.empty());
  Put(Entry(guide, "CampaignTut"), "tfTargets", targets);
}

}  // namespace

void ChapterMap::Expand(Node& scene, const Node& settings) {
  const auto map = ReadValue<ChapterMap>(settings);
  const auto* theme = Assets::Load<MapTheme>("Data/Map/" + map.theme);
  if (!theme) settings.Fail(fmt::format("there is no theme '{}'", map.theme));
  MapGrid grid(settings.At("grid"), map.chapter);
  ApplyGroundOverrides(grid, map.objects);

  // Every map knows the theme's own props.
  Node legend = map.legend.IsNull() ? Node{.place = settings.place} : map.legend;
  for (const auto& [character, sprite] :
       {std::pair{"^", "Rock"}, {"*", "Bush"}, {"%", "Tree1"}, {"$", "Tree2"}, {"&", "Landmark"}}) {
    // The chapter's own legend wins, and a theme prop is added only for a character it leaves out.
    if (!legend.Find(character)) Put(legend, character, sprite);
  }
  WriteScenery(scene, grid, *theme, legend);
  WriteWalkableGround(Child(scene, "Paths"), grid);
  WriteObjects(Child(scene, "Objects"), grid, map.chapter, settings.At("objects"));
  WriteGuide(Child(scene, "Guide"), grid, map.guide);

  const Vec2 start = grid.Center(grid.CellsOf({&MapGrid::kHero, 1}, map.grid).front());
  for (const char* name : {"Hero", "Camera"}) Put(Child(scene, name), "position", start);
  Node& fog = Entry(Child(scene, "Fog"), "TileLayer");
  // The origin moves 32 cells down and left, so the size grows by twice that: an 80 by 40 map gets
  // 144 by 104 cells of fog.
  Put(fog, "origin", grid.Origin() - kFogMargin);
  Put(fog, "filled", grid.Size() + 2 * kFogMargin);
}
