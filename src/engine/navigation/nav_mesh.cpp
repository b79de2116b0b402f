/*
 * Turns a grid of squares into one tile of Detour polygons by way of Recast, and finds routes over
 * it. Build runs the Recast steps, hands their result to Detour and then groups the polygons into
 * islands, which Search needs to keep a goal within reach of its start. FindPath tries a straight
 * line first and searches from polygon to polygon only when that fails. Corners then turns a list
 * of polygons into points in the world.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <stdexcept>

namespace {

constexpr int kHeadroom = 4;
constexpr int kSearchNodes = 4096;
// Detour measures a route between the middles of the edges that it crosses, so across long polygons it
// takes the wrong side of things. A chequerboard of two kinds of area keeps them this many squares short.
constexpr int kPatchSquares = 12;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("The navigation mesh could not be built");
}

// Throws on a failed allocation, and otherwise ties the object to its own Recast release function,
// so a later step that throws leaks nothing.
template <class T>
auto Owned(T* allocated, void (*release)(T*)) {
  Require(allocated);
  return std::unique_ptr<T, void (*)(T*)>(allocated, release);
}

auto Polygons(const WalkGrid& grid) {
  rcContext context(false);
  const Vec3 low{}, high = Vec3(grid.size.x, 2 * kHeadroom, grid.size.y) * WalkGrid::kSquare;
  const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, grid.size.x, grid.size.y, &low.x, &high.x, WalkGrid::kSquare,
                              WalkGrid::kSquare));
  // A full rectangle has nothing to walk round, so a single area will do for it.
  const bool isOpenField = std::ranges::count(grid.walkable, 0) == 0;
  for (int y = 0; y < grid.size.y; ++y) {
    for (int x = 0; x < grid.size.x; ++x) {
      // The area flips every 12 squares along either axis: square (12, 0) gets 2, while (0, 0) and
      // (12, 12) get 1. Recast does not merge different areas into one polygon.
      const unsigned char area = isOpenField ? 1 : 1 + (x / kPatchSquares + y / kPatchSquares) % 2;
      // Every span lies at height 0, so the mesh is flat, and a blocked square simply has no span.
      if (grid.IsWalkable(x, y)) Require(rcAddSpan(&context, *field, x, y, 0, 0, area, 0));
    }
  }

  const auto compact = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kHeadroom, 0, *field, *compact));
  Require(rcBuildRegionsMonotone(&context, *compact, 0, 0, 0));
  const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *compact, 0.1f, 0, *contours));
  auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  return polygons;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const WalkGrid& grid) {
  if (std::ranges::count(grid.walkable, 1) == 0) return nullptr;
  const auto polygons = Polygons(grid);
  // Detour's default filter passes only polygons that have some flag set, so without this no
  // search would enter any.
  std::fill_n(polygons->flags, polygons->npolys, 1);

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyFlags = polygons->flags;
  params.polyAreas = polygons->areas;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = params.ch = WalkGrid::kSquare;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size));

  auto built = std::make_unique<NavMesh>();
  built->origin_ = grid.origin;
  // With DT_TILE_FREE_DATA the mesh takes over the data and frees it along with the tile.
  Require(dtStatusSucceed(built->mesh_.init(data, size, DT_TILE_FREE_DATA)));
  Require(dtStatusSucceed(built->query_.init(&built->mesh_, kSearchNodes)));
  built->FindIslands();
  return built;
}

void NavMesh::FindIslands() {
  const int count = Tile().header->polyCount;
  islands_.assign(count, -1);
  for (int seed = 0; seed < count; ++seed) {
    // Flood fill from each polygon that has no island yet. Seeds rise, so an island's number is
    // its lowest polygon index.
    for (std::vector<int> open{seed}; !open.empty();) {
      const int index = open.back();
      open.pop_back();
      // A polygon can be pushed by several neighbours before it is popped; this also skips seeds
      // that an earlier fill has reached.
      if (islands_[index] >= 0) continue;
      islands_[index] = seed;
      const dtPoly& polygon = Tile().polys[index];
      // Neighbours count from 1; 0 is a wall.
      for (const int neighbour : std::span(polygon.neis, polygon.vertCount)) {
        if (neighbour > 0) open.push_back(neighbour - 1);
      }
    }
  }
}

NavMesh::Spot NavMesh::Search(Vec3 point, const Spot* reachableFrom) const {
  // Of two sides of an obstacle that are equally near its middle, the walker's own wins.
  constexpr float kTieBreak = 0.001f;
  const dtPolyRef base = mesh_.getPolyRefBase(&Tile());
  Spot best;
  float bestScore = kInfinity;
  for (size_t i = 0; i < islands_.size(); ++i) {
    if (reachableFrom && islands_[i] != islands_[mesh_.decodePolyIdPoly(reachableFrom->polygon)]) continue;
    Spot spot{base | static_cast<dtPolyRef>(i)};
    // Gives the point itself when it lies inside the polygon, and otherwise the nearest point on
    // its edge.
    query_.closestPointOnPolyBoundary(spot.polygon, &point.x, &spot.point.x);
    float score = glm::distance(spot.point, point);
    // At equal distances of 1, a spot 2 from the walker scores 1.002 and beats one 3 away at
    // 1.003.
    if (reachableFrom) score += kTieBreak * glm::distance(spot.point, reachableFrom->point);
    if (score >= bestScore) continue;
    best = spot;
    bestScore = score;
  }
  return best;
}

NavMesh::Spot NavMesh::Nearest(Vec2 world) const { return Search(ToMesh(world), nullptr); }

NavMesh::Path NavMesh::FindPath(const Spot& from, Vec2 destination) {
  const Vec3 wanted = ToMesh(destination);
  float hitAt = 0;
  int count = 0;
  const dtStatus ray = query_.raycast(from.polygon, &from.point.x, &wanted.x, &filter_, &hitAt, nullptr, path_.data(),
                                      &count, kLongestPath);
  // The comparison is exact because a path cut short by a full buffer still counts as success but
  // carries an extra bit. Detour sets hitAt to a huge value when the ray meets no wall.
  if (ray == DT_SUCCESS && hitAt > 1) return {std::span(path_).first(count), {path_[count - 1], wanted}, true};

  // The goal comes from the walker's own island, so a destination across a gap becomes the nearest
  // point on this side.
  const Spot goal = Search(wanted, &from);
  query_.findPath(from.polygon, goal.polygon, &from.point.x, &goal.point.x, &filter_, path_.data(), &count,
                  kLongestPath);
  return {std::span(path_).first(count), goal};
}

std::vector<Vec2> NavMesh::Corners(const float* from, const float* to, std::span<const dtPolyRef> polygons) const {
  std::array<Vec3, kLongestPath> points;
  int count = 0;
  query_.findStraightPath(from, to, polygons.data(), static_cast<int>(polygons.size()), &points[0].x, nullptr, nullptr,
                          &count, kLongestPath);
  std::vector<Vec2> corners;
  // Point 0 is the start, so it is left out.
  for (int i = 1; i < count; ++i) corners.push_back(ToWorld(&points[i].x));
  return corners;
}
