#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "campaign/fog/cloud_element.h"
#include "data/rewards/boxes.h"
#include "engine/draw/tile_layer.h"
#include "framework/util/clock_timer.h"

// Clears the tile layer on its object around the walking hero. What is cleared stays so until the game
// closes, in one list for all maps: that is why each chapter lies in a range of cells of its own.
class FogController : public Component {
 public:
  bool IsFogCell(Vec3 worldPoint) const { return tilemap && tilemap->HasTile(tilemap->WorldToCell(worldPoint)); }

  bool FreeOpenAvailable() const { return remainFreeOpen > 0; }
  void RemoveFreeCount() {
    if (FreeOpenAvailable()) --remainFreeOpen;
  }
  bool CheckAndRemoveRequireItem() const { return true; }
  static int GetTimeOpenFog(int cellCount) { return cellCount < 200 ? 1000 : cellCount < 500 ? 2000 : 4000; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  void ClearAround(Cell centre);
  // False for a cell that is in the list already.
  bool Remember(Cell cell);
  void TakePrice() const;
  void PlayCloud(Cell cell) const;

  // The radius that he sees, in cells.
  int eyeSign = 3;
  // So many cells of each visit cost nothing. Each further one takes the price, if it can be paid.
  int freeOpen = 10;
  std::vector<ConsumableBoxData> requireItems;
  Ref<CloudPool> cloudPool;

  Ref<Object> tfHero;
  Ref<TileLayer> tilemap;
  Vec3 heroLastPos{};
  ClockTimer clockTimer;
  int remainFreeOpen = 0;
  bool isReady = false;
  // An index of the shared list.
  std::unordered_set<uint64_t> opened_;

  FIELDS(FogController, eyeSign, freeOpen, requireItems, cloudPool, kInspectOnly, remainFreeOpen, isReady)
};
