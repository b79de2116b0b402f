// The saved documents. Players' saves hold these names in this order, so renaming a field here loses its value.
#include "data/save/save_format.h"

#include "data/records/user_event.h"
#include "data/save/json_archive.h"
#include "data/save/user_data.h"

// MEMBER(level) saves `data.level` under its own name; MEMBER(level, 1, 10) also keeps it in that range.
#define MEMBER(field, ...) io(#field, data.field __VA_OPT__(, ) __VA_ARGS__)

namespace SaveFormat {

// No level or chapter comes near this, and sums and products of one still fit an int.
constexpr int kMostLevels = 1'000'000;
constexpr int kMostOfAnything = std::numeric_limits<int>::max();

template <class Io>
constexpr bool kIsReading = std::is_same_v<Io, Reader&>;

void Members(auto& io, ConsumableBoxData& data) {
  MEMBER(consumable);
  MEMBER(quantity, 0, kMostOfAnything);
  MEMBER(id);
  if constexpr (kIsReading<decltype(io)>) {
    Reader::Require(std::ranges::count(EnumMembers<ConsumableType>(), data.consumable) > 0, "a known currency");
  }
}

void Members(auto& io, CardBoxData& data) {
  MEMBER(cardId);
  MEMBER(quantity, 0, kMostOfAnything);
}

void Members(auto& io, UserProfile& data) {
  MEMBER(name);
  MEMBER(viewRVCount);
  MEMBER(streakLogin);
  MEMBER(loginCount);
  MEMBER(lastLoginTime);
  MEMBER(isAvailableRewardTodayLogin);
  MEMBER(AdsRewardChestCount);
  MEMBER(AdsRewardChestPremiumCount);
  MEMBER(AdsRewardGemCount);
  MEMBER(AdsRewardGoldCount);
  MEMBER(dictPos);
  MEMBER(enemyKillCount);
  MEMBER(HasShowUnlockCard);
  MEMBER(HasShowUnlockShop);
  MEMBER(HasShowUnlockHero);
  MEMBER(HasShowUnlockDailyQuest);
  MEMBER(HasShowUnlockChallenge);
  MEMBER(HasShowUnlockAFK);
  MEMBER(HasShowUnlockLegendTower);
  MEMBER(LastTimeCollectAfkReward);
  MEMBER(LegendTowerLevel, 0, kMostLevels);
  MEMBER(LegendTowerLevelCollected, 0, kMostLevels);
  if constexpr (kIsReading<decltype(io)>) {
    // A claimed chest was won, and a floor is fought only once the chest below it is claimed: the floor won is the
    // one claimed or the one above it, so that no more than one chest waits. Without both there is nothing to match.
    if (io.Has("LegendTowerLevel") && io.Has("LegendTowerLevelCollected")) {
      data.LegendTowerLevel =
          std::clamp(data.LegendTowerLevel, data.LegendTowerLevelCollected, data.LegendTowerLevelCollected + 1);
    }
  }
}

void Members(auto& io, UserConsumable& data) {
  MEMBER(dictConsumable);
  if constexpr (kIsReading<decltype(io)>) {
    for (const auto& [type, count] : data.dictConsumable) data.dictConsumable[type] = std::max(count, 0);
  }
}

void Members(auto& io, UserMining& data) {
  MEMBER(GemMiningPerMin);
  MEMBER(GoldMiningPerMin);
  MEMBER(WoodMiningPerMin);
  MEMBER(StoneMiningPerMin);
  MEMBER(TorchLightMiningPerMin);
}

void Members(auto& io, ArenaData& data) {
  MEMBER(arenaId);
  MEMBER(campaignLevel);
  MEMBER(chapterLevel, 0, kMostLevels);
  MEMBER(rewards);
  MEMBER(requireResource);
  MEMBER(id);
}

void Members(auto& io, UserArena& data) { MEMBER(ArrayUnlockedArena); }

void Members(auto& io, CampaignProgress& data) {
  MEMBER(_dictActiveObject);
  MEMBER(_dictChapterProgress);
  MEMBER(_dictTakeReward);
  MEMBER(currChapterEasy, 1, kMostLevels);
  MEMBER(currChapterNormal, 1, kMostLevels);
  MEMBER(currChapterHard, 1, kMostLevels);
  MEMBER(currChapterHell, 1, kMostLevels);
  MEMBER(_dictPendingWin);
}

void Members(auto& io, UserCard& data) {
  using Rules = BOMilitaryCollection;
  MEMBER(staticCardId);
  MEMBER(star, 1, Rules::MAX_STAR);
  MEMBER(number, 1, kMostOfAnything);
  MEMBER(level, 1, Rules::GetMaxCardLevel(Rules::MAX_STAR));
  io.Derived("NumberEnhance", [&] { return data.NumberEnhance(); });
  io.Derived("CostStamina", [&] { return data.CostStamina(); });
}

void Members(auto& io, CollectionUserCard& data) { MEMBER(dictCard); }

void Members(auto& io, MilitaryTrainingStadium& data) {
  MEMBER(MilitaryBonusLevel, 1, BOMilitaryTrainingStadium::maxBonusLv);
}

void Members(auto& io, TeamSlot& data) {
  MEMBER(slotId);
  MEMBER(userCardUnitId);
}

void Members(auto& io, ModeTeamData& data) { MEMBER(slots); }

void Members(auto& io, UserHeroAltar& data) {
  MEMBER(levelHp, 1, kMostLevels);
  MEMBER(levelAttack, 1, kMostLevels);
  MEMBER(levelCdSkill, 1, kMostLevels);
  MEMBER(levelSkillDamage, 1, kMostLevels);
  MEMBER(levelRegenMana, 1, kMostLevels);
  MEMBER(selectedHeroId);
}

void Members(auto& io, MarketItemData& data) {
  MEMBER(index);
  MEMBER(price);
  MEMBER(isSold);
  MEMBER(currencyBox);
  MEMBER(cardBox);
}

void Members(auto& io, UserBlackMarket& data) {
  MEMBER(lastTimeRefresh);
  MEMBER(items);
}

void Members(auto&, UserEventData&) {}

// What members cannot show one by one.
void Validate(const Json&, const auto&) {}

void Validate(const Json& json, const UserBlackMarket&) { Reader::Require(json.contains("items"), "offers"); }

void Validate(const Json&, const CollectionUserCard& data) {
  for (const auto& [id, card] : data.dictCard) Reader::Require(card.staticCardId == id, "each card under its own id");
}

template <class T>
std::string Write(const T& data) {
  return Writer::ToJson(data).dump(2, ' ', false, Json::error_handler_t::replace);
}

template <class T>
T Read(const std::string& text) {
  try {
    const Json json = Parser::Parse(text);
    Reader::Require(json.is_object(), "an object");
    // Read as a new player's, an emptied document, or another record's, would be written over at the next save.
    const auto names = Names::Of<T>();
    Reader::Require(names.empty() || std::ranges::any_of(names, [&](const char* name) { return json.contains(name); }),
                    "one of its members");
    T data;
    Reader::FromJson(json, data);
    Validate(json, data);
    return data;
  } catch (const Json::exception& error) {
    throw DamagedDocument(error.what());
  }
}

#define DOCUMENT(T)                     \
  template std::string Write(const T&); \
  template T Read(const std::string&)

DOCUMENT(UserProfile);
DOCUMENT(UserConsumable);
DOCUMENT(UserMining);
DOCUMENT(UserArena);
DOCUMENT(CampaignProgress);
DOCUMENT(CollectionUserCard);
DOCUMENT(MilitaryTrainingStadium);
DOCUMENT(ModeTeamData);
DOCUMENT(UserHeroAltar);
DOCUMENT(UserBlackMarket);
DOCUMENT(UserEventData);

}  // namespace SaveFormat
