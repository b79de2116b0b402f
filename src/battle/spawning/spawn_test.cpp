/*
 * Until countMax is reached, each update turns a random screen point into a field point, logs it
 * and puts a copy there.
 */
#include "battle/spawning/spawn_test.h"

#include "engine/core/app.h"
#include "framework/util/extentions.h"

void SpawnTest::OnUpdate() {
  if (curCount >= countMax) return;
  const Cell screen = Screen::Size();
  const Vec2 point = Extentions::GetMouseWorldPos(Vec2{Random::Range(0, screen.x), Random::Range(0, screen.y)});
  Log::Info("({:.2f}, {:.2f})", point.x, point.y);
  Instantiate(*templateCharacter, Vec3(point, 0));
  ++curCount;
}
