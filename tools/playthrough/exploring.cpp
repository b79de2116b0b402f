/*
 * Decides what to do next on a chapter's map, and walks there to do it. DoAnErrand takes the
 * nearest thing that is free to take, and turns to a puzzle move only when there is none.
 * NextFight picks a foe without acting, and Challenge then starts that battle. The saved progress
 * tells what is finished, and met_ adds the characters and arenas that were visited. Callers are
 * expected to use up the errands before they fight.
 */
#include "playthrough/exploring.h"

#include <algorithm>

#include "campaign/fights/campaign_monster.h"
#include "campaign/pickups/campaign_npc.h"
#include "campaign/pickups/campaign_portal.h"
#include "campaign/pickups/gates.h"
#include "campaign/puzzles/bullet.h"
#include "campaign/puzzles/obstacles.h"
#include "campaign/puzzles/puzzle_core.h"
#include "harness/interruptions.h"
#include "playthrough/puzzle_solving.h"

namespace {

constexpr int kMostPuzzleMoves = 40;
// Long enough for a mirror to rest and a cart to arrive.
constexpr double kAfterATouch = 0.6;

template <class... Kinds>
bool Is(const CampaignUnit& unit) {
  return (dynamic_cast<const Kinds*>(&unit) || ...);
}

bool CanPayFor(const CampaignUnit& unit) {
  const auto* activity = dynamic_cast<const CampaignActivity*>(&unit);
  return !activity || activity->CheckRequire();
}

}  // namespace

bool Explorer::IsDone(const CampaignUnit& unit) const {
  // Puzzle cores, portals and the end gate count as done from the start, so they are neither
  // errands nor leftovers.
  return Is<PuzzleCore, CampaignPortal, EndChapterGate>(unit) || met_.contains(unit.id) ||
         Player::Records().BOCampaignProgress.IsCollectedObjectInMap(unit.id);
}

bool Explorer::IsErrand(const CampaignUnit& unit) const {
  // Foes are left to NextFight, and UnitDestroyByCanon is no errand because walking into it is not
  // how it goes.
  if (IsDone(unit) || Is<CampaignUnitCombat, UnitDestroyByCanon>(unit) || !CanPayFor(unit)) return false;
  // A locked gate becomes an errand once its key is held. Any other unit passes this test.
  const auto* gate = dynamic_cast<const CampaignLockGate*>(&unit);
  return !gate || gate->CheckCollectKey(gate->keyId);
}

Ref<CampaignUnit> Explorer::NearestErrand() const {
  Ref<CampaignUnit> nearest;
  size_t leastSteps = SIZE_MAX;
  for (const auto& unit : FindAll<CampaignUnit>()) {
    // No value means that there is no way to the unit. Of two equally near units, the first found
    // is kept.
    const auto steps = IsErrand(*unit) ? legs.StepsTo(unit->Owner()) : std::nullopt;
    if (!steps || *steps >= leastSteps) continue;
    nearest = unit;
    leastSteps = *steps;
  }
  return nearest;
}

void Explorer::Touch(const Object& object) {
  legs.Touch(object);
  player.Pause(kAfterATouch);
  if (player.Sees("AlertPopupUI.btnOK")) player.Press("AlertPopupUI.btnOK");
}

bool Explorer::DoAnErrand() {
  if (const Ref<CampaignUnit> unit = NearestErrand()) {
    // Noted before the touch, since a character may stay on the map and would otherwise fail the
    // check below.
    if (Is<CampaignNpc>(*unit)) met_.insert(unit->id);
    Touch(unit->Owner());
    if (Interruptions::IsCovered()) player.Settle();
    Require(IsDone(*unit), fmt::format("nothing came of touching {}", unit->id));
    movesWithoutGain_ = 0;
    return true;
  }
  const Ref<Object> piece = NextPuzzleMove([this](const Object& object) { return legs.CanReach(object); });
  if (!piece) return false;
  // The 40th puzzle move in a row without an errand done between them fails, which stops a puzzle
  // from going round for ever.
  Require(++movesWithoutGain_ < kMostPuzzleMoves, fmt::format("the puzzle of {} does not come out", piece->Label()));
  Touch(*piece);
  // With no bullet in flight the move is over. Otherwise the map is still about to change, and the
  // next choice has to wait for that.
  if (!FindFirst<BulletCanon>()) return true;
  player.Await("the bullet to land", [] { return !FindFirst<BulletCanon>(); });
  // The camera comes back, and what was hit goes.
  player.Pause(1);
  return true;
}

Ref<CampaignUnitCombat> Explorer::NextFight() const {
  auto foes = FindAll<CampaignUnitCombat>();
  std::ranges::sort(foes, {}, [](const auto& foe) {
    const auto monster = foe->Owner().template Get<CampaignMonster>();
    // False sorts before true, so every boss comes after the other foes. Within each group the
    // lower levelId goes first.
    return std::pair(monster && monster->IsBoss(), foe->levelId);
  });
  const auto next = std::ranges::find_if(
      foes, [this](const auto& foe) { return !IsDone(*foe) && CanPayFor(*foe) && legs.CanReach(foe->Owner()); });
  return next == foes.end() ? nullptr : *next;
}

void Explorer::Challenge(const CampaignUnitCombat& foe) {
  const bool isArena = Is<CampaignArena>(foe);
  // An arena is marked before its battle, so it is not offered again even after a loss. Other foes
  // stay on offer until the records show them as collected.
  if (isArena) met_.insert(foe.id);
  Touch(foe.Owner());
  if (!isArena) player.Press("PreviewEnemyPopup.btnFight");
}

std::vector<std::string> Explorer::Leftovers() const {
  std::vector<std::string> ids;
  // Neither reach nor price is asked about here, so the list also holds what the errands had to
  // pass over.
  for (const auto& unit : FindAll<CampaignUnit>()) {
    if (!IsDone(*unit)) ids.push_back(unit->id);
  }
  return ids;
}

bool Explorer::LeaveByTheEndGate() {
  const auto gate = FindFirst<EndChapterGate>();
  if (gate) legs.Touch(gate->Owner());
  return static_cast<bool>(gate);
}
