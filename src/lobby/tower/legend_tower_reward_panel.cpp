/*
 * Draws one reward of the list, as icon and amount.
 */
#include "lobby/tower/legend_tower_reward_panel.h"

#include "lobby/rewards/box_looks.h"

void LegendTowerRewardElement::InitUI() {
  BaseElementUI::InitUI();
  BoxLooks::ShowAmount(*Data(), *imgIcon, *tmpQuantity);
}
