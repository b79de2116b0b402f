/*
 * Registers the classes of the lobby's hub with the given Types, in four groups: rewards, header,
 * main view with its popups, and chapters. The classes are named only as template arguments, so no
 * object is made here. A new class must join one of these lists for this function to register it.
 */
#include "lobby/hub/hub_types.h"

#include "lobby/chapters/chapters_panel_v2.h"
#include "lobby/chapters/mode_challenge_ui.h"
#include "lobby/header/currency_panel.h"
#include "lobby/header/levelup_reward_popup.h"
#include "lobby/header/user_panel.h"
#include "lobby/hub/footer_visuals.h"
#include "lobby/hub/home_scene.h"
#include "lobby/hub/show_unlock_function.h"
#include "lobby/rewards/game_reward_panel.h"
#include "lobby/rewards/preview_chest.h"
#include "lobby/settings/setting_popup.h"

void AddHubTypes(Types& types) {
  types.Add<GameRewardPanel, CampaignSingleReward, CampaignCardRewardElement, CampaignConsumableRewardElement,
            PreviewChest, ElementChestItem>();
  types.Add<UserPanel, LevelupRewardPopup, CurrencyPanel, CurrencyItemElement>();
  types.Add<HomeScene, HomeFooterVisual, ScreenFooterVisual, ShowUnlockFunction, UnlockFunctionPopup, SettingPopup>();
  types.Add<ChaptersPanel_v2, ElementChapter, ModeChallengeUI, ChallengeChapterElement, ModeElement>();
}
