/*
 * Decides on paper what to buy, then buys it with taps. `Plan` gathers a `Wish` for each favourite
 * card and hero stat that is unlocked, and lets `PlanALevel` raise them one level at a time while
 * one `Purse` keeps count of the whole plan. `Upgrade` then carries out the wishes tab by tab and
 * checks each against the player's records.
 */
#include "playthrough/upgrading.h"

#include <algorithm>

#include "data/util/game_util.h"
#include "playthrough/deck.h"
#include "playthrough/getting_around.h"
#include "playthrough/purse.h"

namespace {

constexpr int kMostLead = 1;

// A card or one of the hero's stats, and how far to raise it.
struct Wish {
  const UserCard* card = nullptr;
  bool wantsStar = false;
  // A stat's part of its buttons' names.
  const char* stat = nullptr;
  int (BOHeroAltar::*statLevel)() const = nullptr;
  // Starts at the present level. It must stay below `card` and `statLevel`, because members are
  // set in order of declaration and `Level()` reads both.
  int wantedLevel = Level();

  int Level() const { return card ? card->level : (Player::Records().BOHeroAltar.*statLevel)(); }
  bool IsMet() const { return !wantsStar && Level() == wantedLevel; }
  bool CanRise() const {
    // Uses the star the card has now, so levels that a planned star would open wait for a later
    // plan.
    return card ? wantedLevel < BOMilitaryCollection::GetMaxCardLevel(card->star)
                : !BOHeroAltar::IsMaxLevel(wantedLevel + 1);
  }
  std::vector<AnyBox> NextPrice() const {
    if (!card) return ToBoxes(BOHeroAltar::GetRequireResources(wantedLevel + 1));
    return BOMilitaryCollection::GetRequireResourceUpLevel(card->Card()->UnitCardId, card->Card()->rarity, wantedLevel);
  }
};

bool PlanAStar(const UserCard& card, Purse& purse) {
  if (!Player::Records().BOMilitaryCollection.CanUpStar(card.staticCardId)) return false;
  const auto price =
      BOMilitaryCollection::GetRequireResourceUpStar(card.Card()->UnitCardId, card.Card()->rarity, card.star);
  // The first test covers the whole price, cards included, but knows nothing of the rest of the
  // plan. The purse adds that for the currencies.
  return GameUtil::IsEnoughResource(price) && purse.Spend(price);
}

// Raises one wish by one level, the lowest that can rise and be paid for. From levels 3, 3 and 5,
// only the two at 3 are considered, as 5 is above 3 + 1; once both are at 4, the last may rise
// too.
bool PlanALevel(std::vector<Wish>& wishes, Purse& purse) {
  std::ranges::stable_sort(wishes, {}, &Wish::wantedLevel);
  for (Wish& wish : wishes) {
    // Rather than raise anything further ahead, the player saves up.
    if (wish.wantedLevel > wishes.front().wantedLevel + kMostLead) break;
    if (!wish.CanRise() || !purse.Spend(wish.NextPrice())) continue;
    ++wish.wantedLevel;
    return true;
  }
  return false;
}

std::vector<Wish> Plan() {
  const BOProfile& profile = Player::Records().BOProfile;
  Purse purse;
  std::vector<Wish> wishes;
  if (profile.IsUnlockCardManager()) {
    // Stars are planned before any level, so they have first call on the purse.
    for (const UserCard* card : FavouriteCards())
      wishes.push_back({.card = card, .wantsStar = PlanAStar(*card, purse)});
  }
  if (profile.IsUnlockHeroUpgrade()) {
    wishes.push_back({.stat = "RegenMana", .statLevel = &BOHeroAltar::LevelRegenMana});
    wishes.push_back({.stat = "Hp", .statLevel = &BOHeroAltar::LevelHp});
    wishes.push_back({.stat = "Attack", .statLevel = &BOHeroAltar::LevelAttack});
  }
  while (PlanALevel(wishes, purse)) {
  }
  // Without this, `Upgrade` would open a tab or a card with nothing to buy there.
  std::erase_if(wishes, [](const Wish& wish) { return wish.IsMet(); });
  return wishes;
}

void RaiseCard(Player& player, const Wish& wish) {
  OpenCard(player, *wish.card);
  if (wish.wantsStar) player.Press("PreviewCardUI._btnStarUp");
  for (int level = wish.Level(); level < wish.wantedLevel; ++level) player.Press("PreviewCardUI._btnLevelup");
  player.Press("PreviewCardUI._btnClose");
}

void RaiseStat(Player& player, const Wish& wish) {
  const std::string button = fmt::format("AltarHeroUI._btn{}", wish.stat);
  for (int level = wish.Level(); level < wish.wantedLevel; ++level) {
    // If the usual button is hidden or dimmed, the other one has to take the tap, and `Press`
    // throws if it never can.
    if (!player.PressIfOffered(button + "Levelup")) player.Press(button + "Overgrade");
  }
}

}  // namespace

void Upgrade(Player& player) {
  if (!player.style.upgrades) return;
  const std::vector<Wish> wishes = Plan();
  for (const Tab tab : {Tab::Cards, Tab::Hero}) {
    bool isOpen = false;
    for (const Wish& wish : wishes) {
      if (tab != (wish.card ? Tab::Cards : Tab::Hero)) continue;
      // `exchange` gives the old value, so the screen opens for the tab's first wish only.
      if (!std::exchange(isOpen, true)) OpenScreen(player, tab);
      (wish.card ? RaiseCard : RaiseStat)(player, wish);
      // `Level()` reads the records afresh, so this sees what the taps really bought.
      Require(wish.Level() == wish.wantedLevel, "an upgrade that could be paid for was refused");
    }
    if (isOpen) player.Settle();
  }
}
