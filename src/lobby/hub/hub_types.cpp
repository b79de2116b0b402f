#include "lobby/hub/hub_types.h"

#include "lobby/header/currency_panel.h"
#include "lobby/header/levelup_reward_popup.h"
#include "lobby/header/user_panel.h"
#include "lobby/hub/footer_visuals.h"
#include "lobby/hub/show_unlock_function.h"
#include "lobby/rewards/game_reward_panel.h"
#include "lobby/rewards/preview_chest.h"

void AddHubTypes(Types& types) {
  types.Add<GameRewardPanel, CampaignSingleReward, CampaignCardRewardElement, CampaignConsumableRewardElement,
            PreviewChest, ElementChestItem>();
  types.Add<UserPanel, LevelupRewardPopup, CurrencyPanel, CurrencyItemElement>();
  types.Add<HomeFooterVisual, ScreenFooterVisual, ShowUnlockFunction, UnlockFunctionPopup>();
}
