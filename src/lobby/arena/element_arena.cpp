/*
 * Runs one row of the arena list: it shows the arena, starts its battle again, or pays for its
 * rewards at once. A battle is described to the next scene through DynamicValue, while a fast
 * clear stays in the lobby and works on the player's wallet. Both read the arena from Data().
 */
#include "lobby/arena/element_arena.h"

#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "data/config/string_dictionary.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "data/util/game_extentions.h"
#include "framework/popups/alert_popup_ui.h"
#include "framework/transition/my_transition.h"
#include "lobby/rewards/game_reward_panel.h"

using GameExtentions::ToLocalized;

void ElementArena::InitUI() {
  BaseElementUI::InitUI();
  tmpTitle->SetText(ToLocalized(STR_Chapter) + std::to_string(Data()->chapterLevel));
  tmpCode->SetText(ToLocalized(STR_Code) + Data()->arenaId);
}

void ElementArena::OnStartCombat() {
  // The battle's settings must be in place before the scene is loaded.
  DynamicValue& handOver = DynamicValue::Get();
  handOver.SelectedLevelStage = Data()->campaignLevel;
  handOver.IsLegendTower = false;
  // Or a win here would count for the monster that the player last lost to.
  handOver.lastCampaignUnitCombat.clear();
  MyTransition::Instance().LoadScene(GameStaticValue::STR_GAMEPLAY_MODE_NORMAL);
  // Calls the base version by name, because this class's own OnClickElement does nothing and the
  // panel would not hear that the battle has begun.
  BaseElementUI::OnClickElement();
}

void ElementArena::OnFastClear() {
  BOUserConsumable& wallet = GameData::UserData().BOConsumable;
  // Both balances are checked before either is touched, so a player with a ticket but no key loses
  // nothing.
  if (wallet.GetCount(ConsumableType::TICKET_FAST_CLEAR) < 1) {
    AlertPopupUI::Instance().Show(ToLocalized(StringDictionary::NEED_MORE_TICKET), nullptr);
  } else if (wallet.GetCount(ConsumableType::KEY_CHALLENGE) < 1) {
    AlertPopupUI::Instance().Show(ToLocalized(StringDictionary::NEED_MORE_KEY_CHALLENGE), nullptr);
  } else {
    wallet.Add(ConsumableType::KEY_CHALLENGE, -1);
    wallet.Add(ConsumableType::TICKET_FAST_CLEAR, -1);
    // The rewards are added here, before the panel opens to show them.
    AddReward();
    GameRewardPanel::Instance().OpenMultiRewardItem(ToBoxes(Data()->rewards));
  }
}

void ElementArena::AddReward() {
  for (const ConsumableBoxData& box : Data()->rewards) GameData::UserData().BOConsumable.Add(box);
  GameSaver::SaveAtEndOfFrame();
}

void ElementArena::OnCreate() {
  BaseElementUI::OnCreate();
  btnFastClear->onClick.Add(this, [this] { OnFastClear(); });
  btnStartCombat->onClick.Add(this, [this] { OnStartCombat(); });
}
