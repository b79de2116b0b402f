#pragma once

// What the designer writes: daily quests, achievements and the milestones of the points bar.

#include <string>

#include "data/rewards/boxes.h"
#include "engine/content/asset.h"
#include "engine/draw/sprite.h"

namespace MyLib::Module {

// The kinds of deed that are counted. The preferences hold these names, so they must not change.
ENUM(Quest, NONE, VIEW_RV, START_COMBAT, OPEN_CHEST, CARD_LEVEL_UP, BUY_SHOP_ITEM, LOGIN_TODAY, KILL_MONSTER,
     PASS_CHAPTER, LOSE_COMBAT, HERO_DIE, COLLECT_RESOURCE, CARD_STAR_UP, HERO_UPGRADE, COLLECT_MEDAL, COLLECT_GOLD,
     COLLECT_GEM, COLLECT_WOOD, COLLECT_STONE, USER_PAY_GEM);

// A goal: `count` deeds of one kind within a UTC day.
struct QuestData : Asset {
  // A title is its own term.
  std::string LocalizeTitle() const;
  void Check(Findings& findings) const override;

  int64_t id = 0;
  const Sprite* icon = nullptr;
  std::string title;
  std::string description;
  Quest type = Quest::NONE;
  int count = 0;

  FIELDS(QuestData, id, icon, title, description, type, count)
};

struct DailyQuestData : QuestData {
  // What claiming it adds to the day's points.
  int progressPoint = 20;

  FIELDS(DailyQuestData, progressPoint)
};

// A milestone of the day's points.
struct ProgressRewardData : Asset {
  int64_t id = 0;
  const Sprite* icon = nullptr;
  int requireProgress = 0;

  FIELDS(ProgressRewardData, id, icon, requireProgress)
};

}  // namespace MyLib::Module

using MyLib::Module::Quest;

struct GameDailyQuestData : MyLib::Module::DailyQuestData {
  ::RewardData RewardData;

  FIELDS(GameDailyQuestData, RewardData)
};

struct GameAchievementData : MyLib::Module::QuestData {
  ::RewardData RewardData;

  FIELDS(GameAchievementData, RewardData)
};

struct GameProgressRewardData : MyLib::Module::ProgressRewardData {
  ::RewardData RewardData;
  const Sprite* openedIcon = nullptr;

  FIELDS(GameProgressRewardData, RewardData, openedIcon)
};
