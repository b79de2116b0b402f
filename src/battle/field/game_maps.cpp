/*
 * Lays out the battle field's marker objects and answers where waves enter. AutoSetupMapPoint
 * places the markers around the main camera's view, for a field running upwards or sideways.
 * GameMap's Setup then stretches the field to the right by the map size, and MeasureAndAnnounce
 * works out length and centre from the two edges before telling listeners.
 */
#include "battle/field/game_maps.h"

#include "engine/content/findings.h"
#include "engine/draw/camera.h"
#include "framework/events/event_dispatcher.h"
#include "framework/util/extentions.h"

namespace {

void PlaceAt(Object& point, Vec2 position) { point.SetPosition({position, point.Position().z}); }

}  // namespace

void GameMapBase::MeasureAndAnnounce() {
  const Vec2 near = EdgeTeamBPos(), far = EdgeTeamAPos();
  SizeValue_ = glm::distance(near, far);
  CenterMapPos_ = {near + (far - near) * 0.5f, 0};
  // Must come last, as listeners such as InGameCamera read the size while handling the event.
  EventDispatcherExtension::PostEvent(EventID::INGAME_MAP_INIT);
}

bool GameMapBase::IsCenterBetween(Vec3 one, Vec3 other, int axis) const {
  const float center = CenterMapPos_[axis];
  // Strict on both sides, so a point exactly on the centre line is not across it.
  return std::min(one[axis], other[axis]) < center && center < std::max(one[axis], other[axis]);
}

void GameMapBase::CheckLanes(const std::vector<Ref<Object>>& points, Findings& findings) const {
  findings.Require(points.size() >= kLanes, Where(), "a battle map needs five spawn points");
}

Vec3 GameMapVertical::GetMonsterSpawnPos(PosSpawn posSpawn) const {
  switch (posSpawn) {
    // The indexes match the order in which AutoSetupMapPoint places the points: 1 and 3 lie right
    // of the middle, 2 and 4 left of it.
    case PosSpawn::TOP_MID:
      return _monsterSpawnPoints.at(1)->Position();
    case PosSpawn::BOT_MID:
      return _monsterSpawnPoints.at(2)->Position();
    case PosSpawn::TOP:
      return _monsterSpawnPoints.at(3)->Position();
    case PosSpawn::BOT:
      return _monsterSpawnPoints.at(4)->Position();
    default:
      return Extentions::GetRandomElement(_monsterSpawnPoints, 0)->Position();
  }
}

void GameMapVertical::AutoSetupMapPoint() {
  const Vec2 center = Camera::Main()->Position();
  const float size = Camera::Main()->size;
  PlaceAt(*_edgeMapBottom, center + Vec2(0, -size));
  PlaceAt(*_edgeMapTop, center + Vec2(0, size));
  PlaceAt(*_tfHeroSpawn, center + Vec2(0.01f, 2.5f - size));
  PlaceAt(*_tfBossSpawn, center + Vec2(0, size - 1.8f));
  for (int i = 0; const Ref<Object>& point : _monsterSpawnPoints) {
    // Fans out from the middle: indexes 0 to 4 give offsets 0, 1, -1, 2 and -2.
    const int offset = i % 2 == 1 ? (i + 1) / 2 : -i / 2;
    PlaceAt(*point, center + Vec2(offset, size + 0.25f));
    ++i;
  }
}

void GameMap::Setup(MapSize mapSize) {
  // Scales the edge's present x, so a second call would stretch it again: 10 at size 2 becomes 20,
  // then 40.
  const float farX = edgeMapR->Position().x * static_cast<float>(mapSize);
  PlaceAt(*edgeMapR, {farX, edgeMapR->Position().y});
  for (const Ref<Object>& point : monsterSpawnPoints) PlaceAt(*point, {farX, point->Position().y});
  MeasureAndAnnounce();
}

Vec3 GameMap::GetMonsterSpawnPos(PosSpawn posSpawn) const {
  static constexpr std::array kTopDown{PosSpawn::TOP, PosSpawn::TOP_MID, PosSpawn::MID, PosSpawn::BOT_MID,
                                       PosSpawn::BOT};
  const auto lane = std::ranges::find(kTopDown, posSpawn);
  if (lane == kTopDown.end()) return Extentions::GetRandomElement(monsterSpawnPoints)->Position();
  // The points must be stored from top to bottom, as kTopDown is, since the place in one is the
  // index into the other.
  return monsterSpawnPoints.at(static_cast<size_t>(lane - kTopDown.begin()))->Position();
}

void GameMap::AutoSetupMapPoint() {
  const Vec2 center = Camera::Main()->Position();
  const float size = Camera::Main()->size;
  // Two sizes to each side, the same view width that InGameCamera reckons with.
  const Vec2 left = center - Vec2(2 * size, 0), right = center + Vec2(2 * size, 0);
  PlaceAt(*edgeMapL, left);
  PlaceAt(*edgeMapR, right);
  PlaceAt(*edgeMapB, center - Vec2(0, size));
  PlaceAt(*tfHeroSpawn, left + Vec2(1.5f, -0.25f));
  PlaceAt(*tfBossSpawn, right + Vec2(-1.5f, -0.25f));
  for (float i = 0; const Ref<Object>& point : monsterSpawnPoints) {
    // Starts above the centre and steps down. At a size of 4.5 the first five points lie at 1.5,
    // 0.5, -0.5, -1.5 and -2.5 from it.
    PlaceAt(*point, right + Vec2(0.25f, size / 3 - i++ * size / 4.5f));
  }
}
