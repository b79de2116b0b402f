/*
 * Compares the ledger at each look with the one before, and throws when a change breaks a rule or
 * has nothing to explain it. Look first gathers what could explain a gain, and then weighs gains
 * against payments. Its helpers also remember dated claims, refills and promised gifts across
 * looks.
 */
#include "monkey/auditor.h"

#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "engine/content/scenes.h"
#include "engine/core/time.h"
#include "lobby/missions/daily_store.h"

namespace {

void RequireNone(const std::string& offenders, std::string_view fault) {
  if (!offenders.empty()) throw std::runtime_error(fmt::format("{}: {}", fault, offenders));
}

}  // namespace

bool Auditor::Look() {
  const Ledger now = Ledger::Read();
  // Holds the scene of the last look and that of this one, so loot first seen just after a battle
  // still counts as loot, and being in the lobby takes two looks there.
  const std::set scenes{std::exchange(lastScene, Scenes::ActiveName()), Scenes::ActiveName()};
  const bool isLoot = scenes.contains(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL);
  const bool isInLobby = scenes.size() == 1 && lastScene == "HomeScene";
  // Asked before the early return, because each call moves the remembered count on; a rise then
  // counts for one look and cannot excuse a later gain.
  const bool isGift = IsGiftDue();
  if (now == last) return false;

  const bool isCredit = HasCreditedWin(now);
  // HasNewClaim stands first so that it runs even after a credited win, since it also checks and
  // records claims.
  const bool isClaim = HasNewClaim(now) || isCredit;
  if (!last.goods.empty()) {
    RequireNone(Ledger::Moves({}, now.goods, -1) + Ledger::Moves({}, now.allowances, -1), "a negative balance");
    RequireNone(Ledger::Moves(last.ranks, now.ranks, -1), "a rank has fallen");
    CheckRefills(now);

    const std::string gained = Ledger::Moves(last.goods, now.goods, +1),
                      paid = Ledger::Moves(last.goods, now.goods, -1);
    const bool hasRisen = now.ranks != last.ranks;
    const bool usedAllowance = !Ledger::Moves(last.allowances, now.allowances, -1).empty();
    const bool isNewChest = now.ranks.at("tower chest") > last.ranks.at("tower chest");
    if (paid.empty() && !isClaim && !isNewChest && !usedAllowance && !isLoot && !isGift) {
      RequireNone(gained, "a gain without a cause");
    }
    // On a map one also pays for what the ledger does not hold: fog, and the way into an arena.
    if (gained.empty() && !hasRisen && isInLobby) RequireNone(paid, "a payment for nothing");
  }
  last = now;
  return true;
}

bool Auditor::HasNewClaim(const Ledger& now) {
  for (const std::string& claim : last.claims)
    RequireNone(now.claims.contains(claim) ? "" : claim, "a forgotten claim");
  // Dated claims may drop out of the ledger, so everClaimed keeps them: a key that went and came
  // back throws.
  for (const std::string& claim : now.datedClaims) {
    if (!last.datedClaims.contains(claim)) RequireNone(everClaimed.insert(claim).second ? "" : claim, "claimed twice");
  }
  return now.claims != last.claims || !std::ranges::includes(last.datedClaims, now.datedClaims);
}

bool Auditor::HasCreditedWin(const Ledger& now) const {
  bool hasCredited = false;
  for (const std::string& win : last.wins) {
    if (now.wins.contains(win)) continue;
    // A monster's credit is its claim, under the same key; an arena's, one more record.
    const bool isCredited = now.claims.contains(win) || now.ranks.at("arena wins") > last.ranks.at("arena wins");
    RequireNone(isCredited ? "" : win, "a win forgotten");
    hasCredited = true;
  }
  return hasCredited;
}

void Auditor::CheckRefills(const Ledger& now) {
  for (const auto& [name, left] : now.allowances) {
    const bool isRefill = left > last.allowances.at(name);
    // A rise from 0 to 2 passes, and one from 1 to 2 later that day throws.
    if (isRefill && !refills.insert(name + MyLib::Module::TodayText()).second)
      RequireNone(name, "refilled twice a day");
  }
}

bool Auditor::IsGiftDue() {
  const BOProfile& profile = GameData::UserData().BOProfile;
  // Each mark counts as one: level 4 with one mark gives 5, and level 5 makes it 6, so a gift is
  // due.
  const int promised = profile.GetCurrentLevel() + profile.HasShowUnlockCard() + profile.HasShowUnlockShop();
  const int before = std::exchange(giftsPromised, promised);
  // A level's reward and an unlock's gift are paid in the moment that the level or the mark rises.
  return before > 0 && promised > before;
}
