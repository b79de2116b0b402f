/*
 * Keeps the player's logins, daily allowances, kills, map positions and tower floor. No level is
 * stored: experience sits in BOConsumable, and the level is worked out from it on each call.
 * Features open by comparing the kill count, or the campaign's next Easy chapter, with thresholds
 * from GameConfig.
 */
#include "data/records/profile.h"

#include "data/config/dynamic_value.h"
#include "data/config/game_config.h"
#include "data/formulas/capped.h"
#include "data/game_data.h"
#include "data/save/timestamps.h"
#include "data/util/game_extentions.h"
#include "framework/events/event_dispatcher.h"

namespace {

const GameConfig& Config() { return GameConfig::Instance(); }
// CurrChapterEasy is the next chapter to play, so a threshold of 5 is met as soon as chapter 4 is
// passed.
bool HasReachedChapter(int chapter) { return GameData::UserData().BOCampaignProgress.CurrChapterEasy() >= chapter; }
// Read anew on each call, so a position is found again only under the chapter and mode it was
// saved in.
int SelectedMapKey() { return GameExtentions::GetChallengeChapterId(DynamicValue::Get().SelectedChapterId); }

}  // namespace

UserProfile::UserProfile()
    : LegendTowerLevel(Config().TowerLevelPass), LegendTowerLevelCollected(Config().TowerLevelPass) {}

void BOProfile::OnLoginGame() {
  CheckFirstLoginToday();
  Set(_userData.loginCount, CappedSum(_userData.loginCount, 1));
}

void BOProfile::CheckFirstLoginToday() {
  const int64_t now = Timestamps::FileTimeNow();
  // Integer division turns both times into day numbers, so two logins a minute apart across
  // midnight fall on different days.
  if (_userData.lastLoginTime / Timestamps::kTicksPerDay != now / Timestamps::kTicksPerDay) {
    _userData.isAvailableRewardTodayLogin = true;
    _userData.AdsRewardChestCount = 3;
    _userData.AdsRewardChestPremiumCount = 1;
    _userData.AdsRewardGemCount = 1;
    _userData.AdsRewardGoldCount = 2;
  }
  // Must come after the comparison; stored earlier, both days would be equal and the allowances
  // would never refill.
  Set(_userData.lastLoginTime, now);
}

void BOProfile::OnKillMonster() {
  CollectUserExp(Config().MonsterRewardExp);
  Set(_userData.enemyKillCount, CappedSum(_userData.enemyKillCount, 1));
}

void BOProfile::CollectUserExp(int exp) {
  GameData::UserData().BOConsumable.Add(ConsumableType::USER_EXP, exp);
  SetDirty();
  EventDispatcherExtension::PostEvent(EventID::USER_COLLECT_EXP);
}

int BOProfile::GetCurrentLevel(int& remainExp) const {
  remainExp = GameData::UserData().BOConsumable.GetCount(ConsumableType::USER_EXP);
  // Each round takes one level's cost off the total: 200 experience pays 80 for level 1 and 100
  // for level 2, which leaves 20 within level 3.
  int level = 1;
  while (remainExp >= GetLevelExp(level)) remainExp -= GetLevelExp(level++);
  return level;
}

int BOProfile::GetCurrentLevel() const {
  int remainExp = 0;
  return GetCurrentLevel(remainExp);
}

int BOProfile::GetLevelExp(int level) { return 80 + 20 * (level - 1); }

bool BOProfile::IsUnlockCardManager() const { return _userData.enemyKillCount >= Config().UnlockCardManager; }
bool BOProfile::IsUnlockShop() const { return _userData.enemyKillCount >= Config().UnlockShop; }
bool BOProfile::IsUnlockHeroUpgrade() const { return _userData.enemyKillCount >= Config().UnlockHero; }
bool BOProfile::IsUnlockDailyQuest() const { return HasReachedChapter(Config().ChapterUnlockDailyQuest); }
bool BOProfile::IsUnlockLegendTower() const { return HasReachedChapter(Config().ChapterUnlockLegendTower); }
bool BOProfile::IsUnlockAFK() const { return HasReachedChapter(Config().ChapterUnlockAFK); }
bool BOProfile::IsUnlockChallenge() const { return HasReachedChapter(Config().ChapterUnlockChallenge); }

void BOProfile::SaveHeroPos(Vec3 position) { Set(_userData.dictPos[SelectedMapKey()], position); }

std::optional<Vec3> BOProfile::LoadSaveMoving() const {
  const Vec3* position = _userData.dictPos.Find(SelectedMapKey());
  return position ? std::optional(*position) : std::nullopt;
}

void BOProfile::CompleteLegendTowerLevel(int level) {
  if (level < Config().MaxLegendTowerLevel) Set(_userData.LegendTowerLevel, level);
}
