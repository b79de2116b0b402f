#pragma once

#include "data/config/dynamic_value.h"
#include "data/config/game_config.h"
#include "data/game_data.h"
#include "engine/store/prefs.h"
#include "framework/events/event_dispatcher.h"
#include "framework/tutorial/tutorial_controller.h"
#include "lobby/rewards/game_reward_panel.h"
#include "support/play_test.h"
#include "support/records.h"

// The lobby of a player who is well under way: every feature open and announced, every tutorial done,
// and funds to spend. Change `save` first for another case.
//   StartInLobby();
//   TapTab(Tab::Shop);
class LobbyTest : public PlayTest {
 protected:
  enum class Tab { Shop, Cards, Play, Hero, Challenge };

  struct Save {
    // The next Easy chapter to play.
    int chapter = 4;
    int kills = 10;
    bool unlocksAnnounced = true;
    std::vector<TutorialType> tutorialsDone{TutorialType::SPAWN_TROOP, TutorialType::UPGRADE_TROOP,
                                            TutorialType::BUY_SHOP_ITEM, TutorialType::CLAIM_DAILY_MISSION,
                                            TutorialType::OPEN_TOWER_LEGEND};
    // Added to what a new player has, of gold, gems, wood, stone and medals.
    int funds = 100'000;
  };

  // `arrange` may change Records() further before the lobby loads; `prepare` is Start's.
  void StartInLobby(const Action& arrange = {}, const Action& prepare = {}) {
    WriteSave(arrange, prepare);
    StartAt("HomeScene", prepare);
    Frames(2);
  }

  // In a run of its own, so that the next begins from the save as a player's would.
  void WriteSave(const Action& arrange = {}, const Action& prepare = {}) {
    StartAt(kFirstScene, prepare);
    ArrangeRecords();
    if (arrange) arrange();
    Quit();
  }

  // Waits for the footer, which opens a screen only after its icons have shrunk, and for that screen to slide in.
  void TapTab(Tab tab) {
    Tap(fmt::format("ToggleGroupButton._buttons[{}]", static_cast<int>(tab)));
    RunFor(1.1);
  }

  // Taps through the reward reveal, and counts the boxes that it showed.
  int DismissRewards() {
    int boxes = 0;
    for (; IsShown("GameRewardPanel.btnClose"); ++boxes) {
      RunFor(Get("GameRewardPanel.timeToClose").get<double>() + 0.1);
      Tap("GameRewardPanel.btnClose");
      if (boxes > 100) throw std::runtime_error("the reveal does not close");
    }
    return boxes;
  }

  // Of every card the player owns.
  static int Copies() {
    int copies = 0;
    for (const UserCard* card : Records().BOMilitaryCollection.GetUserCards()) copies += card->number;
    return copies;
  }

  Save save;

 private:
  void ArrangeRecords() {
    // So that no mission counts what is only being arranged.
    EventDispatcher::Instance().ClearAllListener();
    UserData& records = Records();
    if (save.chapter > 1) records.BOCampaignProgress.SetPassChapter(save.chapter - 1, ChapterMode::Easy);
    for (int i = 0; i < save.kills; ++i) records.BOProfile.OnKillMonster();
    for (const auto announce : {&BOProfile::ShowUnlockCard, &BOProfile::ShowUnlockShop, &BOProfile::ShowUnlockHero,
                                &BOProfile::ShowUnlockChallenge, &BOProfile::ShowUnlockDailyQuest,
                                &BOProfile::ShowUnlockAFK, &BOProfile::ShowUnlockLegendTower}) {
      if (save.unlocksAnnounced) (records.BOProfile.*announce)();
    }
    using enum ConsumableType;
    for (const ConsumableType type : {GOLD, GEM, WOODS, STONE, MEDAL}) records.BOConsumable.Add(type, save.funds);
    Prefs::SetString(TutorialController::prefKey, Json(save.tutorialsDone).dump());
  }
};
