/*
 * Uncovers the fog around the hero as he walks. The start clears again what the shared list
 * already holds; after that a timed check looks whether he has moved and clears a disc of cells
 * around him. Each newly opened cell uses up a free count or, when none is left, takes the price
 * and plays a puff.
 */
#include "campaign/fog/fog_controller.h"

#include "campaign/hero/campaign_hero.h"
#include "data/config/dynamic_value.h"
#include "data/game_data.h"

namespace {

constexpr float kCheckInterval = 0.25f;
constexpr float kStillSquared = 1e-10f;

// The cast of y to 32 bits keeps a negative y from overwriting x: cell (1, -1) becomes
// 0x00000001FFFFFFFF.
uint64_t KeyOf(Cell cell) { return static_cast<uint64_t>(cell.x) << 32 | static_cast<uint32_t>(cell.y); }

}  // namespace

void FogController::OnStart() {
  remainFreeOpen = freeOpen;
  tilemap = Owner().Get<TileLayer>();
  tilemap->SetEnabled(true);
  if (const auto hero = FindFirst<CampaignHero>()) tfHero = &hero->Owner();
  clockTimer = ClockTimer(Time::Now(), kCheckInterval);

  for (const Cell cell : DynamicValue::Get().FOW_OpenedBlocks) {
    opened_.insert(KeyOf(cell));
    tilemap->ClearTile(cell);
  }
  isReady = true;
}

void FogController::OnUpdate() {
  if (!isReady || !tfHero || !clockTimer.IsWaitEnough()) return;
  clockTimer.SetTimeCurrent();
  const Vec3 step = tfHero->Position() - heroLastPos;
  if (glm::dot(step, step) < kStillSquared) return;
  heroLastPos = tfHero->Position();
  ClearAround(tilemap->WorldToCell(heroLastPos));
}

void FogController::ClearAround(Cell centre) {
  for (int i = -eyeSign; i <= eyeSign; ++i) {
    for (int j = -eyeSign; j <= eyeSign; ++j) {
      const Cell cell = centre + Cell(i, j);
      // With a radius of 3, offset (2, 2) gives 8 and is inside, while (3, 1) gives 10 and is not.
      // Remember comes last, so that cells outside the disc never enter the list.
      if (i * i + j * j > eyeSign * eyeSign || !Remember(cell)) continue;
      tilemap->ClearTile(cell);
      if (FreeOpenAvailable()) {
        RemoveFreeCount();
      } else {
        TakePrice();
        PlayCloud(cell);
      }
    }
  }
}

bool FogController::Remember(Cell cell) {
  if (!opened_.insert(KeyOf(cell)).second) return false;
  DynamicValue::Get().FOW_OpenedBlocks.push_back(cell);
  return true;
}

void FogController::TakePrice() const {
  // The wallet ignores a payment that it cannot make.
  for (const ConsumableBoxData& box : requireItems)
    GameData::UserData().BOConsumable.Add(box.consumable, -box.quantity);
}

void FogController::PlayCloud(Cell cell) const {
  const auto cloud = cloudPool->Rent();
  cloud->Execute([pool = cloudPool, cloud] { pool->Release(cloud); }, {tilemap->CellCenter(cell)});
}
