#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

// What the player has, and has claimed, at one moment.
struct Ledger {
  using Counts = std::map<std::string, int>;

  // Of the running game.
  static Ledger Read();

  bool operator==(const Ledger&) const = default;
  uint64_t Digest() const;
  // What this one has that `before` lacked: more goods, a higher rank, a new claim, a win won or credited, an offer
  // sold. Empty for a payment alone, or a refill. "GOLD +5 claim map-7 ".
  std::string GainsSince(const Ledger& before) const;
  // "GOLD +5 GEM +1 ": the counts that have moved in the direction of `sign`.
  static std::string Moves(const Counts& before, const Counts& after, int sign);

  // Currencies, and copies of cards.
  Counts goods;
  // Levels, stars and floors, which only rise.
  Counts ranks;
  // What is left of each daily allowance.
  Counts allowances;
  // Rewards that can be had once and never again, such as a map's chest.
  std::set<std::string> claims;
  // The same for those that lapse, such as a day's mission. Each holds its date.
  std::set<std::string> datedClaims;
  // Map fights won and waiting for their map's credit, under the key that a monster's claim takes.
  std::set<std::string> wins;
  int soldOffers = 0;
};
