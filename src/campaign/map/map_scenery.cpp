/*
 * Builds the look of a map inside the scene's node tree. WriteScenery gives the ground layers the
 * grid's rows and the theme's colours, then a Planter goes over the grid and a margin around it,
 * choosing by each cell's character what stands there. Each prop goes through Plant, which appends
 * it to the Scenery node and returns its renderer, so that the caller can add how it is sorted.
 * The scene must already hold the layers, the camera and the Scenery node, as Child fails on a
 * missing name.
 */
#include "campaign/map/map_scenery.h"

#include "campaign/map/node_writing.h"
#include "engine/core/random.h"

using namespace NodeWriting;

namespace {

// In cells: the fog's eyeSign, and the width of the trees that reach in from beyond it.
constexpr int kPlantedDepth = 7;
constexpr int kTuftOrder = -27000;
constexpr std::string_view kLandmark = "Landmark";

class Planter {
 public:
  Planter(Node& scenery, const MapGrid& grid, const MapTheme& theme, const Node& legend)
      : scenery_(scenery), grid_(grid), theme_(theme), legend_(legend) {}

  void PlantAll() {
    for (Cell cell(0, -kPlantedDepth); cell.y < grid_.Size().y + kPlantedDepth; ++cell.y) {
      for (cell.x = -kPlantedDepth; cell.x < grid_.Size().x + kPlantedDepth; ++cell.x) PlantCell(cell);
    }
  }

 private:
  void PlantCell(Cell cell) {
    // By the cell alone, so that an edit in one corner of the map leaves the rest as it was.
    const Cell seed = grid_.Origin() + cell;
    // The row fills the high half and the column the low. Going through uint32_t keeps a negative
    // column from spilling into the row: (-1, 2) gives 0x2FFFFFFFF.
    random_ = RandomSource(static_cast<uint64_t>(seed.y) << 32 | static_cast<uint32_t>(seed.x));
    switch (const char terrain = grid_.At(cell)) {
      case MapGrid::kWild:
        return PlantWild(cell);
      case MapGrid::kGrass:
        if (Chance(0.4f)) Put(Plant(Chance(0.7f) ? "Tuft1" : "Tuft2", cell, 0.25f), "order", kTuftOrder);
        return;
      case MapGrid::kRoad:
      case MapGrid::kWater:
      case MapGrid::kBare:
        return;
      default:
        const Node* sprite = legend_.Find(std::string(1, terrain));
        if (!sprite) legend_.Fail(fmt::format("the grid's '{}' is not in the legend", terrain));
        Stand(sprite->Text(), cell, 0);
    }
  }

  void PlantWild(Cell cell) {
    const auto isWalkable = [this](Cell other) { return grid_.IsWalkable(other); };
    // Wild with no walkable cell in the 15 by 15 square around it stays empty.
    if (!AnyAround(cell, Cell(kPlantedDepth), isWalkable)) return;
    const bool isBorder = AnyAround(cell, {1, 1}, isWalkable);
    const bool isLattice = (cell.x + cell.y) % 2 == 0;
    // A tree stands two cells tall, and would hide what is just above it.
    const bool staysLow = grid_.At(cell + Cell(0, 1)) != MapGrid::kWild ||
                          AnyAround(cell + Cell(0, 1), {1, 1}, [this](Cell other) { return IsLandmark(other); });

    // A border cell off the lattice gets a tree at 0.35; of the other 0.65, a share of 0.78 become
    // bushes and the rest rocks. An inner cell gets a tree only on the lattice, at 0.85.
    if (!staysLow && Chance(isLattice ? 0.85f : isBorder ? 0.35f : 0)) {
      Stand(Chance(0.6f) ? "Tree1" : "Tree2", cell, isBorder ? 0.12f : 0.3f);
    } else if (isBorder || Chance(0.08f)) {
      // Every border cell holds something, so that no wall is invisible.
      Stand(Chance(0.78f) ? "Bush" : "Rock", cell, 0.12f);
    }
  }

  bool IsLandmark(Cell cell) const {
    const char terrain = grid_.At(cell);
    const Node* sprite = legend_.Find({&terrain, 1});
    return sprite && sprite->text == kLandmark;
  }

  static bool AnyAround(Cell centre, Cell reach, const auto& test) {
    for (int y = -reach.y; y <= reach.y; ++y) {
      for (int x = -reach.x; x <= reach.x; ++x) {
        if (test(centre + Cell(x, y))) return true;
      }
    }
    return false;
  }

  bool Chance(float share) { return random_.Value() < share; }

  void Stand(std::string_view sprite, Cell cell, float scatter) {
    Put(Plant(sprite, cell, scatter), "sortByHeight", true);
  }

  // Returns its renderer.
  Node& Plant(std::string_view sprite, Cell cell, float scatter) {
    constexpr Vec2 kFoot{0, -0.2f};
    // A name without a slash is looked up in the theme's folder; a path is used as it stands.
    const bool isThemed = sprite.find('/') == std::string_view::npos;
    Node& prop = AddChild(scenery_, isThemed ? sprite : "Prop");
    // Braces fix the order of the two draws, x before y, so a cell's seed gives the same shift
    // with any compiler.
    const Vec2 shift{random_.Range(-scatter, scatter), random_.Range(-scatter, scatter)};
    Put(prop, "position", grid_.Center(cell) + kFoot + shift);
    if (scatter > 0) Put(prop, "scale", random_.Range(0.9f, 1.12f));
    // Taken last, since adding the position or scale afterwards would end this reference.
    Node& renderer = Entry(prop, "SpriteRenderer");
    Put(renderer, "sprite", isThemed ? fmt::format("{}/{}", theme_.art, sprite) : std::string(sprite));
    return renderer;
  }

  Node& scenery_;
  const MapGrid& grid_;
  const MapTheme& theme_;
  const Node& legend_;
  RandomSource random_;
};

}  // namespace

void WriteScenery(Node& scene, const MapGrid& grid, const MapTheme& theme, const Node& legend) {
  const auto paint = [&](std::string_view name, const std::string& color, const std::string& edgeColor) {
    Node& layer = Entry(Child(scene, name), "GroundLayer");
    Put(layer, "origin", grid.Origin());
    Put(layer, "rows", grid.Rows());
    Put(layer, "color", color);
    Put(layer, "edgeColor", edgeColor);
  };
  paint("Glades", theme.ground, theme.ground);
  paint("Water", theme.water, theme.waterEdge);
  paint("Roads", theme.road, theme.roadEdge);
  Put(Entry(Child(Child(scene, "Camera"), "Lens"), "Camera"), "background", theme.wild);
  // The planter holds a reference to Scenery, so nothing may be added beside it until the planting
  // is done.
  Planter(Child(scene, "Scenery"), grid, theme, legend).PlantAll();
}
