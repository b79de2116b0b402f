/*
 * On the finish event this settles the counters and the tower's progress at once, then shows the
 * outcome after a delay. Show fills the popup without its OK button or reward panel, and a second
 * delay brings them in. OK then asks for an advert, plays the closing sound and loads the next
 * scene. The tower flag in DynamicValue steers both the bookkeeping and the choice of scene.
 */
#include "battle/result/game_result_ui.h"

#include "battle/match/gameplay.h"
#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "data/util/game_extentions.h"
#include "framework/core/game_analytics.h"
#include "framework/transition/my_transition.h"
#include "framework/tutorial/tutorial_controller.h"
#include "framework/util/extentions.h"
#include "platform/analytics/analytics_events.h"

namespace {

constexpr float kPopupDelay = 1;
constexpr float kButtonDelay = 0.75f;

std::string SceneToReturnTo() {
  const DynamicValue& values = DynamicValue::Get();
  const ChapterData* chapter = GameData::StaticData().ChapterData.GetData(values.SelectedChapterId);
  // The home scene also serves when the selected chapter has no data.
  return values.IsLegendTower || !chapter ? GameStaticValue::STR_HOME_SCENE : chapter->sceneName;
}

}  // namespace

void GameResultUI::OnCreate() {
  goMain->SetActive(false);
  btnOK->onClick.Add(this, [this] { OnClickOK(); });
}

void GameResultUI::OnFinishGame(bool isWin) {
  DynamicValue& values = DynamicValue::Get();
  // The check keeps the count from falling below 0.
  if (values.AutoActiveCombatCount > 0) --values.AutoActiveCombatCount;
  GameAnalytics::Report(AnalyticsEvents::kLevelEnd);
  // Before the wait, in which the player can still leave.
  if (isWin && values.IsLegendTower) {
    GameData::UserData().BOProfile.CompleteLegendTowerLevel(values.LegendTowerLevel);
    GameSaver::SaveAtEndOfFrame();
  }
  After(Wait::RealSeconds(kPopupDelay), [this, isWin] { Show(isWin); });
}

void GameResultUI::Show(bool isWin) {
  DynamicValue& values = DynamicValue::Get();
  // Hidden until the second delay ends, so the player cannot leave before the reward has appeared.
  btnOK->Owner().SetActive(false);
  PlaySound(isWin);
  // A lost campaign battle puts the hero back at the stored origin; a win or a tower battle leaves
  // the position alone.
  if (!isWin && !values.IsLegendTower) values.campaignHeroPosition = values.campaignHeroOriginPos;

  // Needs the battle's mode to be still in place, since LevelData gives null without one.
  const ConsumableBoxData& reward = Gameplay::LevelData()->completeReward;
  const ConsumableData* look = GameData::StaticData().ConsumableData.GetData(reward.consumable);
  // A reward without consumable data clears the icon, so none is left from the scene.
  imgIconReward->SetSprite(look ? look->sprIcon : nullptr);
  tmpReward->SetText(Extentions::ToShortString(reward.quantity) + STR_X);

  tfPanelReward->SetActive(false);
  goWin->SetActive(isWin);
  goLose->SetActive(!isWin);
  goMain->SetActive(true);
  skeletonGraphic->Play(isWin ? animWin : animLose, false);
  // Whether there is a reward is settled now and captured by value, so the delayed call reads
  // nothing of the level. A win with quantity 0 and any loss leave the panel hidden, but the
  // button appears regardless.
  After(kButtonDelay, [this, hasReward = isWin && reward.quantity > 0] {
    tfPanelReward->SetActive(hasReward);
    ShowButton();
  });

  TutorialController::Instance().DestroyTutorial();
  if (!isWin) EventDispatcherExtension::PostEvent(EventID::INGAME_LOSE_COMBAT);
}

void GameResultUI::OnClickOK() {
  GameExtentions::ShowInterAds();
  OnClose();
  MyTransition::Instance().LoadScene(SceneToReturnTo());
}
