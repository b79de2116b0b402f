/*
 * Moves the player between lobby, maps and screens, and tells where they are from the scene's
 * name. GoToMap goes by way of the lobby unless the right map is already open. ArriveInLobby is
 * the common end of each way back, and waits until the first visit's tutorials are over. Each
 * function presses buttons and then waits for the scene or screen, so the next call can press at
 * once.
 */
#include "playthrough/getting_around.h"

#include <nlohmann/json.hpp>

#include "data/config/dynamic_value.h"
#include "data/config/game_static_value.h"
#include "framework/tutorial/tutorial_controller.h"
#include "playthrough/fighting.h"

namespace {

// As long as a screen takes to slide in, after the footer's icons have shrunk.
constexpr double kScreenSeconds = 0.8;

const char* MapButton(Tab tab) {
  if (tab == Tab::Shop) return "CampaignMapUI.btnOpenShop";
  // Play and Challenge have no button on a map and would end up at Hero here, so they must be
  // opened from the lobby.
  return tab == Tab::Cards ? "CampaignMapUI.btnOpenDeck" : "CampaignMapUI.btnOpenHero";
}

}  // namespace

std::string Stage::Name() const {
  return fmt::format("{} {}", mode == ChapterMode::Easy ? "Chapter" : ToString(mode), chapter);
}

bool Stage::IsPassed() const {
  const BOCampaignProgress& progress = Player::Records().BOCampaignProgress;
  // An Easy chapter is passed once the current one lies beyond it: with 3 as the current chapter,
  // 1 and 2 are passed.
  return mode == ChapterMode::Easy ? progress.CurrChapterEasy() > chapter
                                   : progress.IsEnoughRequireChallengeModeReward(chapter, mode);
}

bool IsInBattle(const Player& player) { return player.Scene() == GameStaticValue::STR_GAMEPLAY_MODE_NORMAL; }
bool IsInLobby(const Player& player) { return player.Scene() == GameStaticValue::STR_HOME_SCENE; }
// A default Stage is chapter 1 in Easy.
bool HasLobby() { return Stage{}.IsPassed(); }

void OpenScreen(Player& player, Tab tab) {
  // The tab's value is the button's index, so Challenge is "_buttons[4]". Reordering the enum
  // would press the wrong button.
  player.Press(IsInLobby(player) ? fmt::format("ToggleGroupButton._buttons[{}]", static_cast<int>(tab))
                                 : MapButton(tab));
  player.Pause(kScreenSeconds);
}

void GoToLobby(Player& player) {
  if (IsInLobby(player)) return;
  player.Press("CampaignMapUI.btnBack");
  ArriveInLobby(player);
}

void ArriveInLobby(Player& player) {
  player.Await("the lobby", [&] { return IsInLobby(player); });
  // The first visit brings two tutorials, and this is the later.
  player.Await("the lobby's tutorials",
               [] { return TutorialController::Instance().IsCompleted(TutorialType::OPEN_TOWER_LEGEND); });
  player.Settle();
  // A tutorial may have led into a battle, which must be fought before the caller can go on.
  if (IsInBattle(player)) Fight(player);
}

std::string ChallengeCell(const Player& player, const Stage& stage) {
  // Only a match ends the search, so the stage must have a cell and the challenge screen must be
  // open.
  for (int index = 0;; ++index) {
    const std::string cell = fmt::format("ModeElement[{}]", index);
    if (player.Read(cell + "._chapterId") == stage.chapter && player.Read(cell + "._mode") == ToString(stage.mode))
      return cell;
  }
}

void GoToMap(Player& player, const Stage& stage) {
  const std::string scene = GameData::StaticData().ChapterData.GetData(stage.chapter)->sceneName;
  // The scene alone is not enough, because a chapter uses the same scene name in every mode.
  const auto isThere = [&] { return player.Scene() == scene && DynamicValue::Get().curChapterMode == stage.mode; };
  if (isThere()) return;

  GoToLobby(player);
  // The selection is only ever moved back, so the chapter must not lie beyond the one selected in
  // the lobby.
  if (stage.mode == ChapterMode::Easy) {
    while (DynamicValue::Get().SelectedChapterId > stage.chapter) player.Press("ChaptersPanel_v2.btnPrev");
    OpenScreen(player, Tab::Play);
  } else {
    OpenScreen(player, Tab::Challenge);
    player.Press(ChallengeCell(player, stage) + ".btnFight");
  }
  player.Await(stage.Name(), isThere);
  player.Settle();
}
