/*
 * Plays the game stage by stage and decides when to fight, spend, visit the lobby or sleep. Play
 * makes a lobby round, hands the map to ClearMap, then claims, prints and checks the result.
 * ClearMap alternates errands and fights, and Recover sets what happens after each loss.
 * ClimbToTheTop repeats lobby rounds and arena fights until the tower is won or the player gives
 * up. A false result means giving up, while a state that should not occur fails a Require.
 */
#include "playthrough/journey.h"

#include <fmt/format.h>

#include "campaign/fights/campaign_monster.h"
#include "playthrough/claiming.h"
#include "playthrough/deck.h"
#include "playthrough/exploring.h"
#include "playthrough/fighting.h"
#include "playthrough/shopping.h"
#include "playthrough/side_fights.h"
#include "playthrough/upgrading.h"

namespace {

// After so much play, the end of a chapter is the end of the day.
constexpr double kMinutesADay = 45;
// Between chapters the player climbs this many floors for each one passed, and after a loss some more.
constexpr int kFloorsAChapter = 3;
constexpr int kFloorsAfterALoss = 3;
// Every so many losses in a row end the day; after the second number the player gives up.
constexpr int kLossesADay = 4;
constexpr int kMostLosses = 12;

// The current chapter is not yet passed, hence the 1 taken off.
int ChaptersPassed() { return Player::Records().BOCampaignProgress.CurrChapterEasy() - 1; }
int FloorsWon() { return Player::Records().BOProfile.LegendTowerLevel(); }

bool IsBoss(const CampaignUnitCombat& foe) {
  const auto monster = foe.Owner().Get<CampaignMonster>();
  return monster && monster->IsBoss();
}

}  // namespace

std::vector<Stage> Journey::Stages() {
  std::vector<Stage> stages;
  for (const auto& [id, chapter] : GameData::StaticData().ChapterData.Dict) stages.push_back({static_cast<int>(id)});
  for (const ChapterMode mode : {ChapterMode::Normal, ChapterMode::Hard, ChapterMode::Hell})
    stages.push_back({1, mode});
  return stages;
}

bool Journey::Play(const Stage& stage) {
  // Looked at only between stages, so a long map is never broken off for the night.
  if (player.diary.MinutesPlayed() > minutesAtWaking_ + kMinutesADay) Sleep();
  // With 2 chapters passed the tower is climbed up to floor 6. Before chapter 1 is passed there is
  // no lobby to visit.
  if (HasLobby()) DoTheLobbyRound(kFloorsAChapter * ChaptersPassed());
  GoToMap(player, stage);

  Explorer explorer(player);
  const bool isCleared = ClearMap(explorer, stage);
  // The last fight may have earned a chest after the final errand, so they are claimed once more.
  const int chests = ClaimChapterChests(player, stage.chapter);
  // Printed before the result is looked at, so a stage that was given up has its row too.
  player.diary.PrintRow(stage.Name(), fmt::format("{}/{}", chests, ChapterData::kChests));
  if (!isCleared) return false;

  // The harder modes have no puzzle pieces, so what lies behind a puzzle stays there.
  const bool isEasy = stage.mode == ChapterMode::Easy;
  const std::string leftovers = fmt::format("{}", fmt::join(explorer.Leftovers(), ", "));
  Require(stage.IsPassed() && chests == ChapterData::kChests && (!isEasy || leftovers.empty()),
          fmt::format("{} cannot be finished; out of reach: {}", stage.Name(), leftovers));

  // The end gate leads to the lobby by itself. Where there is none, the map's back button is used.
  explorer.LeaveByTheEndGate() ? ArriveInLobby(player) : GoToLobby(player);
  if (!isEasy) ClaimChallengeReward(player, stage);
  return true;
}

bool Journey::ClearMap(Explorer& explorer, const Stage& stage) {
  // Counts losses in a row, and any win sets it back to 0. Errands are tried again before every
  // fight, as a win can open the way to more.
  for (int losses = 0;;) {
    while (explorer.DoAnErrand()) ClaimChapterChests(player, stage.chapter);
    if (!explorer.NextFight()) return true;

    const bool isBoss = IsBoss(*explorer.NextFight());
    // The extra shopping and the attempt without cards belong to the first try at a boss, not to
    // the retries.
    if (isBoss && losses == 0) Shop(player);
    Spend();
    if (isBoss && losses == 0 && player.style.triesBossesWithoutCards) TryWithoutCards(explorer);

    // Looked up again, because the attempt without cards loads the map afresh and the earlier foe
    // is gone.
    const Ref<CampaignUnitCombat> foe = explorer.NextFight();
    // Copied now, since the foe does not outlive the battle but its id is needed after a loss.
    const std::string id = foe->id;
    explorer.Challenge(*foe);
    if (Fight(player)) {
      losses = 0;
      continue;
    }
    if (!Recover(++losses, stage)) return false;
    Require(!Player::Records().BOCampaignProgress.IsCollectedObjectInMap(id), id + " has gone without being beaten");
  }
}

void Journey::TryWithoutCards(Explorer& explorer) {
  explorer.Challenge(*explorer.NextFight());
  // This defeat is expected and leaves the count of losses in ClearMap as it was.
  Require(!Fight(player, Effort::NoCards), "the boss fell without a card being played");
}

bool Journey::Recover(int losses, const Stage& stage) {
  if (losses >= kMostLosses) return false;
  // After a first loss, or while there is no lobby, shopping is all that can be done before the
  // retry.
  if (losses == 1 || !HasLobby()) {
    Shop(player);
    return true;
  }
  // Losses 4 and 8 bring a night's sleep before the lobby round. Loss 12 has already ended in
  // giving up above.
  if (losses % kLossesADay == 0) Sleep();
  // With 5 floors won the climb may go up to floor 8.
  DoTheLobbyRound(FloorsWon() + kFloorsAfterALoss);
  ReplayArena(player);
  GoToMap(player, stage);
  return true;
}

bool Journey::ClimbToTheTop() {
  for (int losses = 0; FloorsWon() < FloorsInTheTower() && losses < kMostLosses;) {
    const int floorsBefore = FloorsWon();
    DoTheLobbyRound(FloorsInTheTower());
    if (FloorsWon() == FloorsInTheTower()) break;
    // A round that gained floors still stopped short of the top, so it counts as 1 and not 0. One
    // without gain adds to the count, and each even count ends the day.
    losses = FloorsWon() > floorsBefore ? 1 : losses + 1;
    ReplayArena(player);
    if (losses % 2 == 0) Sleep();
  }
  player.diary.PrintRow("Tower", "");
  return FloorsWon() == FloorsInTheTower();
}

void Journey::DoTheLobbyRound(int highestFloor) {
  GoToLobby(player);
  ClaimIdleRewards(player);
  ClaimMissions(player);
  Shop(player);
  Spend();
  ClimbTower(player, highestFloor);
}

void Journey::Spend() {
  // The deck is settled before upgrading, so the choice rests on the growth the cards already
  // have.
  ArrangeDeck(player);
  Upgrade(player);
}

void Journey::Sleep() {
  if (HasLobby()) {
    // Missions are claimed before the night, while the day that they belong to still lasts.
    GoToLobby(player);
    ClaimMissions(player);
  }
  player.Sleep();
  // Starts the new day's count, which Play measures against kMinutesADay.
  minutesAtWaking_ = player.diary.MinutesPlayed();
}
