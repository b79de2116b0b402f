#pragma once

#include <string>
#include <vector>

#include "data/levels/chapter_mode.h"
#include "engine/content/fields.h"
#include "engine/core/per_run.h"

// What scenes hand to each other. It lasts the run and is never saved.
struct DynamicValue {
  static DynamicValue& Get() { return PerRun<DynamicValue>(); }

  // The map object being fought, and how that fight ended. The object clears both, back on the map.
  std::string lastCampaignUnitCombat;
  bool isCampaignMonsterWin = false;

  float campaignHeroHpPercent = 1;
  Vec3 campaignHeroPosition{};
  Vec3 campaignHeroOriginPos{};
  // The fog cleared since launch, on all maps together.
  std::vector<Cell> FOW_OpenedBlocks;

  int SelectedChapterId = 1;
  int SelectedLevelStage = 1;
  ChapterMode curChapterMode = ChapterMode::Easy;

  // The amount that the next damage number shows.
  int FloatingDamageValue = 0;

  // Whether the battle is a floor of the tower, and which.
  bool IsLegendTower = false;
  int LegendTowerLevel = 1;

  // Battles left in which drops collect themselves.
  int AutoActiveCombatCount = 0;
  // Makes the next player unit grow with the player's level instead of its card's.
  bool IsAidBoxActive = false;

  FIELDS(DynamicValue, lastCampaignUnitCombat, isCampaignMonsterWin, campaignHeroHpPercent, campaignHeroPosition,
         campaignHeroOriginPos, FOW_OpenedBlocks, SelectedChapterId, SelectedLevelStage, curChapterMode,
         FloatingDamageValue, IsLegendTower, LegendTowerLevel, AutoActiveCombatCount, IsAidBoxActive)
};
