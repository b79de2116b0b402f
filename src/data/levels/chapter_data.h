#pragma once

#include <string>
#include <vector>

#include "data/rewards/boxes.h"
#include "data/tables/base_scripable_object.h"
#include "engine/draw/sprite.h"

// One of a chapter's chests.
struct ChapterRewardData : RewardData {
  int progressRequire = 0;

  FIELDS(ChapterRewardData, progressRequire)
};

// The objects on a chapter's map that count as progress.
struct ChapterMapContents {
  struct Character {
    RewardData reward;
    bool isShowOnly = false;
  };

  std::vector<RewardData> lootBoxes;
  std::vector<Character> rewardCharacters;
  int mines = 0;
};

// A chapter. Its `id` is its number.
struct ChapterData : BaseScripableObject {
  static constexpr int kChests = 3;

  std::string title;
  const Sprite* icon = nullptr;
  // Its map.
  std::string sceneName;
  int totalProgress = 0;
  std::vector<ChapterRewardData> rewards{kChests};
  // All that lies on the map, merged by kind: a summary for the designer.
  std::vector<CardBoxData> cards;
  std::vector<ConsumableBoxData> consumables;

  // For the designer, on a copy: works out totalProgress, the chests' progressRequire, cards and consumables.
  void Load(const ChapterMapContents& map);
  void Check(Findings& findings) const override;

  FIELDS(ChapterData, title, icon, sceneName, totalProgress, rewards, cards, consumables)
};
