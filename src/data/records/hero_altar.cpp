/*
 * Chooses the hero, prices the stat upgrades and raises the stat levels, with each Levelup* method
 * handing its own field by reference to Raise, directly or through RaiseAndPost.
 */
#include "data/records/hero_altar.h"

#include "data/config/game_config.h"
#include "data/game_data.h"
#include "framework/core/game_analytics.h"
#include "framework/events/event_dispatcher.h"
#include "platform/analytics/analytics_events.h"

UnitCardId BOHeroAltar::SelectedHeroId() const {
  const bool hasCard = GameData::StaticData().CardData.GetHero(_userData.selectedHeroId) != nullptr;
  // The saved choice is not overwritten, so it applies again once the table has that hero.
  return hasCard ? _userData.selectedHeroId : UserHeroAltar().selectedHeroId;
}

bool BOHeroAltar::IsMaxLevel(int curLevel) { return curLevel >= GameConfig::Instance().HeroAltarMaxLevel; }

std::vector<ConsumableBoxData> BOHeroAltar::GetRequireResources(int level) {
  std::vector<ConsumableBoxData> cost{{ConsumableType::MEDAL, (level - 1) * 1000}};
  // Level 10 costs 9000 medals and 20 stone, level 20 costs 19000 and 40, and level 1 costs 0
  // medals.
  if (level % 10 == 0) cost.emplace_back(ConsumableType::STONE, level / 10 * 20);
  return cost;
}

bool BOHeroAltar::Raise(int& level) {
  if (IsMaxLevel(level)) return false;
  GameAnalytics::Report(AnalyticsEvents::kLevelUp);
  Set(level, level + 1);
  return true;
}

bool BOHeroAltar::RaiseAndPost(int& level) {
  if (!Raise(level)) return false;
  EventDispatcherExtension::PostEvent(EventID::USER_HERO_UPGRADE);
  return true;
}
