/*
 * Takes the player from the lobby into tower and arena fights. In the tower, each won floor has
 * its chest claimed before the next fight, and upgrades are bought before each one.
 */
#include "playthrough/side_fights.h"

#include "data/util/game_util.h"
#include "playthrough/fighting.h"
#include "playthrough/upgrading.h"

namespace {

void ClaimFloor(Player& player) {
  const BOProfile& profile = Player::Records().BOProfile;
  if (profile.LegendTowerCollectedLevel() == profile.LegendTowerLevel()) return;
  player.Press("HomeScene.btnLegendTower");
  player.Press("LegendTowerPopup.btnClaim");
  player.Settle();
  // `profile` is a reference, so this compares the levels as they are after the claim.
  Require(profile.LegendTowerCollectedLevel() == profile.LegendTowerLevel(), "a floor's chest cannot be claimed");
}

}  // namespace

int FloorsInTheTower() { return static_cast<int>(GameData::StaticData().LegendTowerData.Dict.size()); }

void ClimbTower(Player& player, int highestFloor) {
  ClaimFloor(player);
  // The target is capped at the tower's height: asked for floor 50 of 40, the climb ends at 40.
  while (Player::Records().BOProfile.LegendTowerLevel() < std::min(highestFloor, FloorsInTheTower())) {
    Upgrade(player);
    player.Press("HomeScene.btnLegendTower");
    player.Press("LegendTowerPopup.btnBattle");
    if (!Fight(player)) return;
    ClaimFloor(player);
  }
}

void ReplayArena(Player& player) {
  const size_t arenas = Player::Records().BOUserArena.ArrayUnlockedArena().size();
  if (arenas == 0) return;
  // Rows count from 0, so with three arenas unlocked the latest is `ElementArena[2]`.
  const std::string row = fmt::format("ElementArena[{}]", arenas - 1);
  // One key is kept for the arena on the map.
  const ConsumableBoxData fastClear[] = {{ConsumableType::TICKET_FAST_CLEAR, 1}, {ConsumableType::KEY_CHALLENGE, 2}};

  player.Press("HomeScene.btnArena");
  while (GameUtil::IsEnoughResource(fastClear)) player.Press(row + ".btnFastClear");
  player.Press(row + ".btnStartCombat");
  Fight(player);
}
