/*
 * Names the tutorials and the canvas scale modes, and turns a mode into a match value.
 */
#pragma once

#include "engine/core/enum.h"

ENUM(TutorialType, NONE, SPAWN_TROOP, UPGRADE_TROOP, BUY_SHOP_ITEM, CLAIM_DAILY_MISSION, OPEN_TOWER_LEGEND, AID_BOX);
ENUM(CanvasScaleType, NONE, FULL_WIDTH, FULL_HEIGHT, CENTER);

struct FactoryCanvasScalerValue {
  // The canvas's match between width (0) and height (1).
  static float Execute(CanvasScaleType scaleType) {
    if (scaleType == CanvasScaleType::FULL_WIDTH) return 0;
    // NONE gives 1, the same as FULL_HEIGHT.
    return scaleType == CanvasScaleType::CENTER ? 0.5f : 1;
  }
};
