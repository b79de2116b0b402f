/*
 * Tells what lies over the game by hit-testing the middle of the screen, and taps it away. The
 * canvas or screen type above the object hit decides which button applies. TapAwayOne and
 * CloseAScreen make at most one tap per call and keep no state, so a caller repeats them with time
 * in between, as MapBot::Settle does.
 */
#include "harness/interruptions.h"

#include <algorithm>

#include "battle/preview/preview_enemy_popup.h"
#include "campaign/hud/chapter_complete_popup.h"
#include "engine/dialogue/dialogue.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "framework/popups/alert_popup_ui.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/tutorial/tutorial_focus.h"
#include "framework/tutorial/tutorial_step.h"
#include "harness/harness.h"
#include "harness/inspector.h"
#include "harness/sight.h"
#include "lobby/altar/altar_hero_ui.h"
#include "lobby/arena/arena_manager_panel.h"
#include "lobby/cards/normal_team_manager_ui.h"
#include "lobby/cards/preview_card_ui.h"
#include "lobby/chapters/mode_challenge_ui.h"
#include "lobby/header/levelup_reward_popup.h"
#include "lobby/idle/afk_manager_popup.h"
#include "lobby/missions/game_missions_ui.h"
#include "lobby/rewards/game_reward_panel.h"
#include "lobby/rewards/preview_chest.h"
#include "lobby/shop/shop_panel.h"
#include "lobby/tower/legend_tower_popup.h"

namespace {

// The canvases of the consent form and the ads lie over all the game's own.
constexpr int kAdsOrder = 95;

// Only the middle counts: a popup that leaves the centre of the screen free is not noticed.
Ref<Object> OnTop() { return Ui::HitTest(Screen::Size() / 2.f); }

// Zero when nothing is hit, so IsCovered treats an empty centre and a canvas of order 0 alike.
int TopOrder() {
  const Ref<Object> top = OnTop();
  return top ? top->GetInParents<Canvas>()->order : 0;
}

// `Screen` is the component type here and hides the engine's Screen. The search goes up the
// hierarchy, so a hit on a child of the screen counts as well.
template <class Screen>
bool IsOnTop() {
  const Ref<Object> top = OnTop();
  return top && top->GetInParents<Screen>();
}

// True means that the tap was sent, not that the widget reacted to it.
bool TapIfShown(Harness& game, const Object& widget) {
  if (!Sight::IsShown(widget)) return false;
  game.Tap(widget);
  return true;
}

// The order of the two tests matters: ObjectAt throws when the scene has no such type, so it is
// asked only once that screen is known to be on top.
template <class Screen>
bool TapIfOnTop(Harness& game, std::string_view button) {
  return IsOnTop<Screen>() && TapIfShown(game, Inspector::ObjectAt(button));
}

// A canvas of order 94 is left alone, one of 95 is searched for its button. "Accept" is tried
// before "Close".
bool TapAwayAd(Harness& game) {
  if (TopOrder() < kAdsOrder) return false;
  for (const char* words : {"Accept", "Close"}) {
    if (const Ref<Text> label = Sight::FindText(words)) return TapIfShown(game, label->Owner());
  }
  return false;
}

// A step with its own next button is tapped there; otherwise the focus's key leads to the anchor
// to tap. While neither is ready it returns false, and the caller has to let time pass.
bool FollowTutorial(Harness& game) {
  if (!TutorialController::Instance().isActivating()) return false;
  if (FindFirst<TutorialStepWithNext>()) return TapIfShown(game, Inspector::ObjectAt("TutorialStepWithNext.btnNext"));
  const auto focus = FindFirst<TutorialFocus>();
  const auto anchor = focus ? TutorialAnchor::Find(focus->Key()) : nullptr;
  return anchor && TapIfShown(game, anchor->Owner());
}

}  // namespace

bool Interruptions::IsCovered() { return TopOrder() > 0 || TutorialController::Instance().isActivating(); }

bool Interruptions::IsAsking() { return IsOnTop<AlertCanvas>() || IsOnTop<PreviewEnemyPopup>(); }

bool Interruptions::TapAwayOne(Harness& game) {
  if (TapAwayAd(game)) return true;
  // While a conversation runs nothing below is tried, even if its button is not shown yet. The
  // last button in the box is the one tapped, so the box must have at least one.
  if (Dialogue::IsRunning())
    return TapIfShown(game, Object::Stage().Find("DialogueBox")->GetAllInChildren<Button>().back()->Owner());
  // The chain stops at the first tap that was sent, so a single call never acts on two popups.
  return TapIfOnTop<LevelupRewardPopup>(game, "LevelupRewardPopup.btnClose") ||
         TapIfOnTop<GameRewardPanel>(game, "GameRewardPanel.btnClose") ||
         TapIfOnTop<PreviewChest>(game, "PreviewChest.btnClaim") ||
         TapIfOnTop<ChapterCompletePopup>(game, "ChapterCompletePopup.btnStay") || FollowTutorial(game);
}

// During a tutorial no screen is closed, since the anchor to be tapped next may lie in it. Finding
// nothing to close is no error, hence the ignored result.
void Interruptions::CloseAScreen(Harness& game) {
  if (TutorialController::Instance().isActivating()) return;
  std::ignore = TapIfOnTop<PreviewCardUI>(game, "PreviewCardUI._btnClose") ||
                TapIfOnTop<NormalTeamManagerUI>(game, "NormalTeamManagerUI._btnClose") ||
                TapIfOnTop<AltarHeroUI>(game, "AltarHeroUI._btnClose") ||
                TapIfOnTop<ShopPanel>(game, "ShopPanel.btnClose") ||
                TapIfOnTop<GameMissionsUI>(game, "GameMissionsUI.btnClose") ||
                TapIfOnTop<AFKManagerPopup>(game, "AFKManagerPopup.btnClose") ||
                TapIfOnTop<LegendTowerPopup>(game, "LegendTowerPopup.btnClose") ||
                TapIfOnTop<ArenaManagerPanel>(game, "ArenaManagerPanel.btnClose") ||
                TapIfOnTop<ModeChallengeUI>(game, "ModeChallengeUI.btnBack");
}
