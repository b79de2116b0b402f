#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/navigation/walk_grid.h"

// A grid's walkable squares as Detour's polygons, and the ways across them. The mesh lies in the x-z
// plane with its corner at zero, which keeps a map far from the world's origin precise.
class NavMesh {
 public:
  // The most polygons that Detour's crowd holds of one path; it finds the rest on the way.
  static constexpr int kLongestPath = 255;

  // A point on the mesh.
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{};
  };

  struct Path {
    // Good until the next search.
    std::span<const dtPolyRef> polygons;
    Spot goal;
    bool isStraight = false;
  };

  // Null when nothing is walkable.
  static std::unique_ptr<NavMesh> Build(const WalkGrid& grid);

  Vec3 ToMesh(Vec2 world) const { return {world.x - origin_.x, 0, world.y - origin_.y}; }
  Vec2 ToWorld(const float* point) const { return origin_ + Vec2(point[0], point[2]); }

  Spot Nearest(Vec2 world) const;
  // To the destination, or to the nearest point that can be reached.
  Path FindPath(const Spot& from, Vec2 destination);
  // The turns of the shortest line through the polygons, with its end and without its start.
  std::vector<Vec2> Corners(const float* from, const float* to, std::span<const dtPolyRef> polygons) const;

  dtNavMesh& Detour() { return mesh_; }

 private:
  void FindIslands();
  // Among all polygons, or those that can be reached from a spot.
  Spot Search(Vec3 point, const Spot* reachableFrom) const;
  const dtMeshTile& Tile() const { return *mesh_.getTile(0); }

  Vec2 origin_{};
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  // For each polygon, a number shared by all that are connected to it.
  std::vector<int> islands_;
  std::array<dtPolyRef, kLongestPath> path_{};
};
