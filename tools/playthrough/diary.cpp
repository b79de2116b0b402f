/*
 * Records fights and time, and prints them as single lines and as rows of a Markdown table. Note
 * stores every fight, and PrintRow sums up those added since the row before, together with the
 * deck and hero as they stand at that moment. Two markers, for fights and for minutes, remember
 * how far the printing has come, so each call to PrintRow closes a period. Time away is left out
 * of the minutes but still moves the day on.
 */
#include "playthrough/diary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "data/game_data.h"

namespace {

// Heading and rows share this format, which keeps the columns in line. A new column needs a change
// here, in both calls and in the rule under the heading.
constexpr char kRow[] = "| {:<9} | {:>6} | {:>6} | {:>5} | {:>7} | {:>3} | {:<39} | {:<8} | {:>6} |\n";

// "5 4+ 4": each card's level, with a mark for each star after its first.
std::string DeckLevels() {
  std::vector<const UserCard*> deck = GameData::UserData().BOCampaignTeam.GetTeam();
  std::ranges::stable_sort(deck, std::greater(), &UserCard::level);
  std::vector<std::string> levels;
  // Needs a star of at least 1: star 1 adds no mark, and level 5 with star 3 gives "5++".
  for (const UserCard* card : deck) levels.push_back(std::to_string(card->level) + std::string(card->star - 1, '+'));
  return fmt::format("{}", fmt::join(levels, " "));
}

std::string HeroLevels() {
  const BOHeroAltar& altar = GameData::UserData().BOHeroAltar;
  return fmt::format("{} {} {}", altar.LevelAttack(), altar.LevelHp(), altar.LevelRegenMana());
}

// A fight played without cards is meant to be lost, so it is not held against the player.
bool IsLoss(const Diary::Fight& fight) { return fight.isInEarnest && !fight.isWon; }

}  // namespace

void Diary::Note(const Fight& fight) {
  fights_.push_back(fight);
  if (!printsFights_) return;
  const auto count = [](ConsumableType type) { return GameData::UserData().BOConsumable.GetCount(type); };
  using enum ConsumableType;
  fmt::print("  {:<16} {} in {:3.0f} s, hero {:3.0f}%   deck {}   hero {}   {} medals, {} wood, {} gold, {} gems\n",
             fight.name, fight.isWon ? "won " : "LOST", fight.seconds, 100 * fight.health, DeckLevels(), HeroLevels(),
             count(MEDAL), count(WOODS), count(GOLD), count(GEM));
}

void Diary::PrintHeading() {
  fmt::print(kRow, "Stage", "Fights", "Losses", "Floor", "Minutes", "Day", "Deck", "Hero", "Chests");
  fmt::print("|---|--:|--:|--:|--:|--:|---|---|--:|\n");
}

void Diary::PrintRow(const std::string& stage, const std::string& chests) {
  // Exchange hands back the old marker while setting it to the end. With 5 fights noted and 3
  // printed, the span holds the last 2.
  const std::span fights = std::span(fights_).subspan(std::exchange(fightsPrinted_, fights_.size()));
  const double minutes = MinutesPlayed() - minutesPrinted_;
  // Moves the marker to the present total: at 50 minutes with 30 printed, the row shows 20 and the
  // marker becomes 50.
  minutesPrinted_ += minutes;
  fmt::print(kRow, stage, fights.size(), std::ranges::count_if(fights, IsLoss),
             GameData::UserData().BOProfile.LegendTowerLevel(), std::lround(minutes), Day(), DeckLevels(), HeroLevels(),
             chests);
  std::fflush(stdout);
}

double Diary::MinutesPlayed() const {
  return std::chrono::duration<double, std::ratio<60>>(Time::Utc() - start_ - away_).count();
}

int Diary::Day() const {
  using std::chrono::days;
  // Counts UTC dates and not spans of 24 hours: a start at 23:00 is day 1, and two hours later it
  // is day 2.
  return static_cast<int>((floor<days>(Time::Utc()) - floor<days>(start_)).count()) + 1;
}

int Diary::Losses() const { return static_cast<int>(std::ranges::count_if(fights_, IsLoss)); }
