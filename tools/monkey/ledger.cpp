/*
 * Takes a snapshot of what the player owns, has reached and has claimed, and compares two of them.
 * Read collects it from the live user data and from documents in Prefs. Moves and GainsSince put
 * differences into words, and give an empty string when they find none. Digest shrinks a snapshot
 * to one number.
 */
#include "monkey/ledger.h"

#include <nlohmann/json.hpp>

#include "data/game_data.h"
#include "engine/store/prefs.h"
#include "lobby/idle/game_afk_manager.h"
#include "lobby/missions/daily_store.h"

namespace {

// Text that is not JSON gives a discarded value instead of an exception, so the caller has to
// check the type before it reads on.
nlohmann::json Stored(const std::string& key) { return nlohmann::json::parse(Prefs::GetString(key), nullptr, false); }

struct MapKeys {
  std::set<std::string> claims, wins;
};

std::set<std::string> KeysOf(const nlohmann::json& progress, const char* list) {
  std::set<std::string> keys;
  // Kept in a variable because items() only refers to it; called on a temporary, the loop could
  // walk a destroyed object.
  const auto entries = progress.value(list, nlohmann::json::object());
  for (const auto& entry : entries.items()) {
    if (!entry.key().starts_with("k-")) keys.insert(entry.key());
  }
  return keys;
}

// The record has no way to list its claims but its document, which is too slow to parse at every look.
const MapKeys& MapClaims() {
  static std::string parsed;
  static MapKeys keys;
  // Saved first, so that the text read next holds the progress as it stands in memory.
  GameData::UserData().BOCampaignProgress.Save();
  const std::string document = Prefs::GetString(PrefsKey::CAMPAIGN_PROGRESS_KEY);
  // Remembers the new text and compares it with the old in one step; the same text means that the
  // keys parsed last time still hold.
  if (std::exchange(parsed, document) == document) return keys;

  keys = {};
  const auto progress = nlohmann::json::parse(document);
  for (const char* list : {"_dictActiveObject", "_dictChapterProgress", "_dictTakeReward"}) {
    keys.claims.merge(KeysOf(progress, list));
  }
  keys.wins = KeysOf(progress, "_dictPendingWin");
  return keys;
}

}  // namespace

Ledger Ledger::Read() {
  const UserData& user = GameData::UserData();
  const BOProfile& profile = user.BOProfile;
  const BOHeroAltar& altar = user.BOHeroAltar;
  const auto& idle = GameAFKManager::Instance();
  const MapKeys& map = MapClaims();
  // The group a value goes into decides how Auditor judges it: ranks may not fall, allowances may
  // rise once a day, claims must stay, and datedClaims may drop out but not come back.
  Ledger ledger{.ranks = {{"hero health", altar.LevelHp()},
                          {"hero attack", altar.LevelAttack()},
                          {"hero cooldown", altar.LevelSkillCd()},
                          {"hero skill", altar.LevelSkillDamage()},
                          {"hero stamina", altar.LevelRegenMana()},
                          {"tower chest", profile.LegendTowerCollectedLevel()},
                          {"arena wins", static_cast<int>(user.BOUserArena.ArrayUnlockedArena().size())}},
                .allowances = {{"free gold", profile.IsAvailableRewardTodayLogin()},
                               {"chest videos", profile.AdsRewardChestCount()},
                               {"premium videos", profile.AdsRewardChestPremiumCount()},
                               {"gem videos", profile.AdsRewardGemCount()},
                               {"gold videos", profile.AdsRewardGoldCount()},
                               {"free idle", idle.FreeNumberQuickToday()},
                               {"idle videos", idle.NumberQuickToday()}},
                .claims = map.claims,
                .datedClaims = {fmt::format("idle time up to {}", idle.LastTimeCollect())},
                .wins = map.wins};

  for (const auto type : EnumMembers<ConsumableType>()) ledger.goods[ToString(type)] = user.BOConsumable.GetCount(type);
  for (const UserCard* card : user.BOMilitaryCollection.GetUserCards()) {
    ledger.goods[fmt::format("card {}", card->staticCardId)] = card->number;
    ledger.ranks[fmt::format("level {}", card->staticCardId)] = card->level;
    ledger.ranks[fmt::format("star {}", card->staticCardId)] = card->star;
  }
  for (const char* list : {MyLib::Module::COLLECTED_REWARDS, "achievementcollectedreward"}) {
    const auto keys = Stored(list);
    if (!keys.is_array()) continue;
    // The list's name leads the key, so that the same key in both lists makes two claims.
    for (const auto& key : keys) ledger.datedClaims.insert(list + key.dump());
  }
  if (Prefs::GetInt("starter_pack") == 1) ledger.claims.insert("starter_pack");
  for (int slot = 0; slot < BOUserBlackMarket::INT_NUMBER_ITEM; ++slot) {
    ledger.soldOffers += user.BOBlackMarket.GetSoldoutState(slot);
  }
  return ledger;
}

// Good for comparing ledgers within one run and its forks, but not for keeping: std::hash may give
// other values in another run or build.
uint64_t Ledger::Digest() const {
  return std::hash<std::string>()(
      nlohmann::json{goods, ranks, allowances, claims, datedClaims, wins, soldOffers}.dump());
}

// Lists the counts that moved in the direction of sign. Gold going from 100 to 70 gives "gold -30
// " for -1 and nothing for +1. A name missing from before counts as 0, so an empty before with -1
// finds negative counts; a name missing from after is not reported.
std::string Ledger::Moves(const Counts& before, const Counts& after, int sign) {
  std::string moves;
  for (const auto& [name, count] : after) {
    const auto old = before.find(name);
    const int64_t change = int64_t{count} - (old == before.end() ? 0 : old->second);
    if (change * sign > 0) moves += fmt::format("{} {:+} ", name, change);
  }
  return moves;
}

std::string Ledger::GainsSince(const Ledger& before) const {
  std::string gains = Moves(before.goods, goods, +1) + Moves(before.ranks, ranks, +1);
  // The last row swaps the two sides: a win that waited before and no longer does is a credit.
  for (const auto& [now, then, kind] : {std::tuple{&claims, &before.claims, "claim"},
                                        {&datedClaims, &before.datedClaims, "claim"},
                                        {&wins, &before.wins, "win"},
                                        {&before.wins, &wins, "credit"}}) {
    for (const std::string& key : *now) {
      if (!then->contains(key)) gains += fmt::format("{} {} ", kind, key);
    }
  }
  // A fall in the count, as when the offers are replaced, is no gain and is not told.
  if (soldOffers > before.soldOffers) gains += "an offer sold ";
  return gains;
}
