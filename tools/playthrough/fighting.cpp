/*
 * Plays one battle from its loading to the return from it, with a bot making the moves. The order
 * matters: time and health are read while the battle scene is still loaded, and win or loss is
 * read while the result is on screen, before OK is pressed. The finished record goes to the diary.
 */
#include "playthrough/fighting.h"

#include "battle/units/unit_hero.h"
#include "data/config/dynamic_value.h"
#include "harness/battle_bot.h"
#include "playthrough/getting_around.h"

namespace {

// Seconds.
constexpr double kLongestBattle = 600;

std::string BattleName() {
  const DynamicValue& values = DynamicValue::Get();
  return values.IsLegendTower ? fmt::format("floor {}", values.LegendTowerLevel)
                              : fmt::format("level {} {}", values.SelectedLevelStage, ToString(values.curChapterMode));
}

float HealthOf(const Ref<Unit>& hero) {
  // A hero who is dead or gone gives 0, and one with 150 of 200 points gives 0.75.
  return hero && hero->IsAlive() ? static_cast<float>(hero->HpRemainning()) / static_cast<float>(hero->HpMax()) : 0;
}

}  // namespace

bool Fight(Player& player, Effort effort) {
  player.Await("the battle", [&] { return IsInBattle(player) && FindFirst<UnitHero>(); });
  // The boss comes later.
  const Ref<Unit> hero = FindFirst<UnitHero>();
  // Only a fight at full effort is in earnest, which keeps a planned defeat out of the diary's
  // losses.
  Diary::Fight fight{.name = BattleName() + (effort == Effort::NoCards ? ", no card" : ""),
                     .isInEarnest = effort == Effort::Full};

  auto bot = player.Hire<BattleBot>();
  // Whoever thinks for that long never makes a move.
  if (effort == Effort::NoCards) bot.thinkingTime = kLongestBattle + 1;
  Require(bot.PlayToTheEnd(kLongestBattle), fight.name + " does not end");
  fight.seconds = Time::SinceSceneLoad();
  fight.health = HealthOf(hero);

  player.Await("the result", [&] { return player.Sees("GameResultUI.btnOK"); });
  fight.isWon = player.Sees("GameResultUI.goWin");
  player.diary.Note(fight);
  player.Press("GameResultUI.btnOK");
  // The caller gets control back only outside the battle scene, with the screen settled.
  player.Await("the way back from the battle", [&] { return !IsInBattle(player); });
  player.Settle();
  return fight.isWon;
}
