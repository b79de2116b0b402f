/*
 * Runs the buttons, locks and notices of the campaign map's HUD. The buttons open the deck, hero
 * and shop screens or load the home scene. Locks are worked out on creation and again after each
 * kill event; in the first chapter a lock that has just opened is announced, and the deck and the
 * shop then bring a gift and a tutorial. The update refreshes the upgrade notices on a timer and
 * hides the tap guide once the pointer is held.
 */
#include "campaign/hud/campaign_map_ui.h"

#include <algorithm>

#include "data/config/dynamic_value.h"
#include "data/config/game_config.h"
#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "data/util/game_util.h"
#include "engine/input/input.h"
#include "engine/words/words.h"
#include "framework/popups/toast_ui.h"
#include "framework/transition/my_transition.h"
#include "framework/tutorial/tutorial_controller.h"
#include "lobby/altar/altar_hero_ui.h"
#include "lobby/cards/normal_team_manager_ui.h"
#include "lobby/hub/home_scene.h"
#include "lobby/hub/show_unlock_function.h"
#include "lobby/shop/shop_panel.h"

namespace {

constexpr float kNoticeSeconds = 1.33f;
// As long as an unlock popup plays.
constexpr float kUnlockSeconds = 3.5f;

bool IsFirstChapter() { return DynamicValue::Get().SelectedChapterId == 1; }

bool CanUpgradeCard() {
  // One owned card is enough, and either of its next steps will do: the price of a level or the
  // price of a star.
  return std::ranges::any_of(GameData::UserData().BOMilitaryCollection.GetUserCards(), [](const UserCard* owned) {
    const UnitCardData& card = *owned->Card();
    return GameUtil::IsEnoughResource(
               BOMilitaryCollection::GetRequireResourceUpLevel(card.UnitCardId, card.rarity, owned->level)) ||
           GameUtil::IsEnoughResource(
               BOMilitaryCollection::GetRequireResourceUpStar(card.UnitCardId, card.rarity, owned->star));
  });
}

// Whether the hero screen offers a level that the purse covers: the next one of each stat that it raises.
bool CanUpgradeHero() {
  const BOHeroAltar& altar = GameData::UserData().BOHeroAltar;
  return std::ranges::any_of(std::array{altar.LevelAttack(), altar.LevelHp(), altar.LevelRegenMana()}, [](int level) {
    // The price asked for is that of the level to be reached, so a stat at level 4 is checked
    // against level 5.
    return !BOHeroAltar::IsMaxLevel(level + 1) &&
           GameUtil::IsEnoughResource(BOHeroAltar::GetRequireResources(level + 1));
  });
}

// The lobby sends a new player straight back, which without a word looks like a broken button.
void SayIfHomeIsClosed() {
  constexpr float kPastTheCoverSeconds = 4;
  if (HomeScene::CheckPassFirstChapter() || GameConfig::Instance().IsTesting) return;
  ToastUI::Instance().Show(Words::Translate("HUD_HOME_CLOSED"), false, kPastTheCoverSeconds);
}

template <class Screen>
void OpenScreen() {
  // The tutorial is told to move on only after the screen has been opened.
  Screen::Instance().Open();
  TutorialController::Instance().Next();
}

}  // namespace

void CampaignMapUI::OnCreate() {
  btnOpenDeck->onClick.Add(this, &OpenScreen<NormalTeamManagerUI>);
  btnOpenHero->onClick.Add(this, &OpenScreen<AltarHeroUI>);
  btnOpenShop->onClick.Add(this, &OpenScreen<ShopPanel>);
  btnBack->onClick.Add(this, [] {
    SayIfHomeIsClosed();
    MyTransition::Instance().LoadScene(STR_Home);
  });
  UpdateLocks();
}

void CampaignMapUI::OnEnable() {
  subscriptions.Add(EventID::CAMPAIGN_KILL_ENEMY, {this, &CampaignMapUI::UpdateLocks});
  subscriptions.Add(EventID::CAMPAIGN_PASS_CHAPTER, {this, &CampaignMapUI::OnPassChapter});
}

void CampaignMapUI::OnDisable() { subscriptions.Clear(); }

void CampaignMapUI::OnStart() {
  clockTimer = ClockTimer(Time::Now(), kNoticeSeconds);
  goGuideTap->SetActive(IsFirstChapter() && GameData::UserData().BOProfile.GetCurrentLevel() < 2);
}

void CampaignMapUI::OnUpdate() {
  // The two checks go through the owned cards and the hero's stats, so they run every 1.33 seconds
  // and not in each frame.
  if (clockTimer.IsWaitEnough()) {
    clockTimer.SetTimeCurrent();
    goNoticeUpgradeUnit->SetActive(CanUpgradeCard());
    goNoticeUpgradeHero->SetActive(CanUpgradeHero());
  }
  if (Input::UiPointer().held) goGuideTap->SetActive(false);
}

void CampaignMapUI::UpdateLocks() {
  // This has to come before the locks are set below. It takes a lock that is still showing as the
  // sign that the feature was closed until now, and once the lock is hidden there would be nothing
  // to announce.
  if (IsFirstChapter()) AnnounceUnlock();

  const BOProfile& profile = GameData::UserData().BOProfile;
  // While testing, nothing is locked, whatever the profile says.
  const bool hasLocks = !GameConfig::Instance().IsTesting;
  goLockDeck->SetActive(hasLocks && !profile.IsUnlockCardManager());
  goLockShop->SetActive(hasLocks && !profile.IsUnlockShop());
  goLockHero->SetActive(hasLocks && !profile.IsUnlockHeroUpgrade());
}

void CampaignMapUI::AnnounceUnlock() {
  BOProfile& profile = GameData::UserData().BOProfile;
  const auto announce = [](const char* title) { ShowUnlockFunction::Instance().ShowUnlockPopup({title}); };

  // At most one branch runs in a call, with the deck ahead of the shop and the shop ahead of the
  // hero. The mark in the profile keeps an announcement from coming back when the map is loaded
  // again with its locks showing.
  if (goLockDeck->IsActiveSelf() && profile.IsUnlockCardManager() && !profile.HasShowUnlockCard()) {
    announce(STR_Card);
    profile.ShowUnlockCard();
    TeachAfterPopup(TutorialType::UPGRADE_TROOP, {{ConsumableType::WOODS, 5}, {ConsumableType::MEDAL, 500}});
  } else if (goLockShop->IsActiveSelf() && profile.IsUnlockShop() && !profile.HasShowUnlockShop()) {
    announce(STR_Shop);
    profile.ShowUnlockShop();
    TeachAfterPopup(TutorialType::BUY_SHOP_ITEM, {{ConsumableType::MEDAL, 200}});
  } else if (goLockHero->IsActiveSelf() && profile.IsUnlockHeroUpgrade() && !profile.HasShowUnlockHero()) {
    announce(STR_Hero);
    profile.ShowUnlockHero();
  }
}

void CampaignMapUI::TeachAfterPopup(TutorialType tutorial, const std::vector<ConsumableBoxData>& gift) {
  // While testing, the popup and its mark remain, but there is neither gift nor tutorial.
  if (GameConfig::Instance().IsTesting) return;
  // Paid with the unlock's mark, in one moment: a save between the two would keep the mark and lose the gift.
  UserDataHelper::AddMultiReward(gift);
  GameSaver::SaveAtEndOfFrame();
  // The wait lets the unlock popup finish before the tutorial begins. The tap guide is hidden only
  // if the tutorial really starts.
  After(kUnlockSeconds, [this, tutorial] {
    // The tutorial has a pointing hand of its own.
    if (TutorialController::Instance().Begin(tutorial)) goGuideTap->SetActive(false);
  });
}
