/*
 * Runs the lobby's main view. OnStart either passes a new player on to the first chapter,
 * returning before anything is bound, or binds the tabs and buttons, places the hero, sets the
 * locks and announces new unlocks. OnUpdate refreshes the mission alert at an interval, through
 * the two managers that OnCreate resolved. The testing flag lifts the locks, the jump to the first
 * chapter and the start of the tutorials, but not the announcements.
 */
#include "lobby/hub/home_scene.h"

#include "data/config/dynamic_value.h"
#include "data/config/game_config.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "data/util/game_extentions.h"
#include "data/util/game_util.h"
#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "framework/tutorial/tutorial_controller.h"
#include "lobby/altar/altar_hero_ui.h"
#include "lobby/arena/arena_manager_panel.h"
#include "lobby/cards/normal_team_manager_ui.h"
#include "lobby/chapters/chapters.h"
#include "lobby/chapters/mode_challenge_ui.h"
#include "lobby/hub/show_unlock_function.h"
#include "lobby/idle/afk_manager_popup.h"
#include "lobby/idle/game_afk_manager.h"
#include "lobby/missions/game_missions_ui.h"
#include "lobby/settings/setting_popup.h"
#include "lobby/shop/shop_panel.h"
#include "lobby/tower/legend_tower_popup.h"

namespace {

constexpr float kAlertInterval = 1;
// Time for the two popups that a player's first visit brings.
constexpr float kMissionTutorialDelay = 7.5f;

// Pairs a popup's title with the profile's methods for that feature, so that AnnounceUnlocks can
// treat all rows alike. The title must equal the PopupTitle of a popup, or ShowUnlockFunction logs
// an error and skips it.
struct Unlock {
  const char* title;
  bool (BOProfile::*isOpen)() const;
  bool (BOProfile::*wasAnnounced)() const;
  void (BOProfile::*markAnnounced)();
};

// The popups appear in the order of these rows.
constexpr Unlock kUnlocks[] = {
    {HomeScene::STR_Hero, &BOProfile::IsUnlockHeroUpgrade, &BOProfile::HasShowUnlockHero, &BOProfile::ShowUnlockHero},
    {HomeScene::STR_Challenge, &BOProfile::IsUnlockChallenge, &BOProfile::HasShowUnlockChallenge,
     &BOProfile::ShowUnlockChallenge},
    {HomeScene::STR_DailyQuest, &BOProfile::IsUnlockDailyQuest, &BOProfile::HasShowUnlockDailyQuest,
     &BOProfile::ShowUnlockDailyQuest},
    {HomeScene::STR_AFK, &BOProfile::IsUnlockAFK, &BOProfile::HasShowUnlockAFK, &BOProfile::ShowUnlockAFK},
    {HomeScene::STR_TOWER, &BOProfile::IsUnlockLegendTower, &BOProfile::HasShowUnlockLegendTower,
     &BOProfile::ShowUnlockLegendTower},
};

BOProfile& Profile() { return GameData::UserData().BOProfile; }

bool IsTesting() { return GameConfig::Instance().IsTesting; }

void PlaySelectedChapter() {
  GameExtentions::ShowInterAds();
  // The selection is read when the tab's action runs, not when it is bound, so it is the one that
  // ChaptersPanel_v2 last stored.
  Chapters::Enter(DynamicValue::Get().SelectedChapterId, ChapterMode::Easy);
}

}  // namespace

void HomeScene::OnCreate() {
  _managerDailyQuest = &Injector::Resolve<IDailyQuestManager<GameDailyQuestData>>();
  _managerDailyProgress = &Injector::Resolve<IDailyProgressManager<GameProgressRewardData>>();
}

void HomeScene::OnStart() {
  // Set ahead of the early return below, because OnUpdate reads the timer whichever way this
  // method ends.
  _clockTimer = ClockTimer(Time::Now(), kAlertInterval);
  Time::SetFrameRate(GameStaticValue::LOBBY_FPS);
  Profile().OnLoginGame();
  if (!CheckPassFirstChapter() && !IsTesting()) {
    // If the table lacks the chapter, the player gets the ordinary lobby instead of waiting behind
    // the curtain.
    if (const ChapterData* first = Chapters::Find(STARTER_CHAPTER_LV)) {
      goCurtain->SetActive(true);
      Scenes::LoadInBackground(first->sceneName);
      return;
    }
  }

  BindTabs();
  BindSideButtons();
  ShowHero();
  UpdateLocks();
  AnnounceUnlocks();
  // Goes straight back to the tower when the flag in DynamicValue asks for it, provided that the
  // tower is unlocked.
  if (Profile().IsUnlockLegendTower() && DynamicValue::Get().IsLegendTower) LegendTowerPopup::Instance().PopupOpen();
}

void HomeScene::OnUpdate() {
  if (!_clockTimer.IsWaitEnough()) return;
  _clockTimer.SetTimeCurrent();
  tfAlertDailyQuest->SetActive(HasMissionToClaim());
}

bool HomeScene::CheckPassFirstChapter() {
  return GameData::UserData().BOCampaignProgress.CurrChapterEasy() > STARTER_CHAPTER_LV;
}

void HomeScene::BindTabs() {
  // Wraps an opener so that the icons shrink first, the screen opens when they are done, and they
  // then grow back. It takes a plain function pointer, so the lambdas given to it cannot capture.
  // A second tap during the shrinking replaces the waiting opener, and only the screen tapped last
  // opens.
  const auto tab = [this](void (*open)()) -> Action {
    return [this, open] {
      footerVisual->Hide([this, open] {
        open();
        footerVisual->Show();
      });
    };
  };
  toggleGroupButton->Init({
      tab([] { ShopPanel::Instance().Open(); }),
      tab([] { NormalTeamManagerUI::Instance().Open(); }),
      tab(PlaySelectedChapter),
      tab([] { AltarHeroUI::Instance().Open(); }),
      tab([] { ModeChallengeUI::Instance().Open(); }),
  });
}

// The handlers test no unlock themselves; for entries that have a lock, UpdateLocks keeps taps
// away. Where Next() is called, the tutorial advances before the screen opens.
void HomeScene::BindSideButtons() {
  btnArena->onClick.Add(this, [] { ArenaManagerPanel::Instance().Open(); });
  btnSetting->onClick.Add(this, [] { SettingPopup::Instance().Open(); });
  btnDailyQuest->onClick.Add(this, [] {
    TutorialController::Instance().Next();
    GameMissionsUI::Instance().Open();
  });
  btnAFK->onClick.Add(this, [] { AFKManagerPopup::Instance().Open(); });
  btnLegendTower->onClick.Add(this, [] {
    TutorialController::Instance().Next();
    LegendTowerPopup::Instance().PopupOpen();
  });
}

void HomeScene::ShowHero() {
  const UnitCardId hero = GameData::UserData().BOHeroAltar.SelectedHeroId();
  // A missing model costs only the hero: the error is logged and OnStart carries on.
  if (const Ref<Object> model = GameUtil::GetUnitUIModel(hero)) {
    Instantiate(*model, &*tfHeroPos);
  } else {
    Log::Error("There is no model {}", GameUtil::GetUnitPath(GameUtil::PATH_UNIT_UI_MODEL, hero));
  }
}

void HomeScene::UpdateLocks() {
  const auto show = [](const Ref<Object>& lock, bool isOpen) { lock->SetActive(!isOpen && !IsTesting()); };
  const BOProfile& profile = Profile();
  show(goLockShop, profile.IsUnlockShop());
  show(goLockCard, profile.IsUnlockCardManager());
  show(goLockHero, profile.IsUnlockHeroUpgrade());
  show(goLockChallenge, profile.IsUnlockChallenge());
  show(goLockDailyQuest, profile.IsUnlockDailyQuest());
  // The lock asks GameAFKManager, while the announcement in kUnlocks asks the profile, so a change
  // to the rule concerns both.
  show(goLockAFK, GameAFKManager::Instance().IsEnableAfk());
  show(goLockLegendTower, profile.IsUnlockLegendTower());
}

void HomeScene::AnnounceUnlocks() {
  BOProfile& profile = Profile();
  std::vector<std::string> titles;
  for (const Unlock& unlock : kUnlocks) {
    // Passes over what was announced before or is still closed. The rest is marked at once, before
    // its popup is seen, so that a second pass does not list it again.
    if ((profile.*unlock.wasAnnounced)() || !(profile.*unlock.isOpen)()) continue;
    (profile.*unlock.markAnnounced)();
    titles.emplace_back(unlock.title);
  }
  ShowUnlockFunction::Instance().ShowUnlockPopup(titles);
  // Tied to the announcement and not to the unlock itself, so that later visits do not schedule
  // the tutorials again.
  if (std::ranges::count(titles, STR_DailyQuest) > 0) ScheduleTutorials();
}

void HomeScene::ScheduleTutorials() {
  After(kMissionTutorialDelay, [] {
    if (!IsTesting()) TutorialController::Instance().Begin(TutorialType::CLAIM_DAILY_MISSION);
  });
  // This outlives the scene, and the tower's tutorial could not be finished anywhere but in the lobby.
  TutorialController::Instance().OnFinishTutorial.Add(&Scenes::RunHost(), [](TutorialType) {
    // The type of the finished tutorial is not looked at; what counts is that a HomeScene exists
    // at that moment.
    if (!IsTesting() && FindFirst<HomeScene>()) TutorialController::Instance().Begin(TutorialType::OPEN_TOWER_LEGEND);
  });
}

bool HomeScene::HasMissionToClaim() const {
  const auto isQuestDue = [this](const auto* quest) { return _managerDailyQuest->CanCollectQuestReward(quest->id); };
  const auto isMilestoneDue = [this](const auto* milestone) {
    return _managerDailyProgress->CanCollectProgressReward(milestone->id);
  };
  // Stops at the first reward due, and asks about milestones only when no quest has one.
  return std::ranges::any_of(_managerDailyQuest->ListQuest(), isQuestDue) ||
         std::ranges::any_of(_managerDailyProgress->ListProgressReward(), isMilestoneDue);
}
