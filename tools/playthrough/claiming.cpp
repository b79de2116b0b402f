/*
 * Collects the rewards on the map and in the lobby by pressing the buttons a player would press.
 * The saved records and the managers say what is due, and the screen is pressed only for that.
 * Mission claims are checked against the manager after each press, while chests are counted from
 * the records. ClaimChapterChests needs the chapter's map to be open, and the others start from
 * the lobby.
 */
#include "playthrough/claiming.h"

#include "engine/core/injector.h"
#include "lobby/missions/daily_progress_element.h"
#include "lobby/missions/game_quest_elements.h"

namespace {

// Each claim moves the rows, so it looks again from the top.
template <class Row, class Manager>
void ClaimRows(Player& player, const char* rowType) {
  const Manager& manager = Injector::Resolve<Manager>();
  // A goal that another claim has just met stays dimmed until the next visit.
  const auto isReady = [&](const Ref<Row>& row) {
    return manager.CanCollectQuestReward(row->Data()->id) &&
           row->Owner().template GetInChildren<Button>()->interactable;
  };
  while (true) {
    const auto rows = FindAll<Row>();
    const auto ready = std::ranges::find_if(rows, isReady);
    if (ready == rows.end()) return;
    // Kept by value, because the press below moves the rows and the check after it needs the same
    // mission.
    const int64_t id = (*ready)->Data()->id;
    // The index counts every row, ready or not: if the third row is the first one ready, the
    // button is under "[2]".
    player.Press(fmt::format("{}[{}].btnCollect", rowType, ready - rows.begin()));
    // This also makes the loop end, since each pass must leave one mission fewer to claim.
    Require(!manager.CanCollectQuestReward(id), fmt::format("mission {} cannot be claimed", id));
  }
}

void ClaimMilestones(Player& player) {
  const auto& points = Injector::Resolve<IDailyProgressManager<GameProgressRewardData>>();
  for (int index = 0; const GameProgressRewardData* milestone : points.ListProgressReward()) {
    // The index advances for milestones that are not pressed as well, so that it stays in step
    // with the list.
    const std::string button = fmt::format("DailyProgressRewardElement[{}].btnCollect", index++);
    if (points.CanCollectProgressReward(milestone->id)) player.Press(button);
  }
}

}  // namespace

int ClaimChapterChests(Player& player, int chapter) {
  const BOCampaignProgress& progress = Player::Records().BOCampaignProgress;
  int claimed = 0;
  for (int chest = 0; chest < ChapterData::kChests; ++chest) {
    if (progress.IsEnoughRequireChapterReward(chapter, chest) && !progress.IsCollectedChapterReward(chapter, chest)) {
      player.Press(fmt::format("ChapterRewardPanelUI._btnChest[{}]", chest));
      player.Settle();
    }
    // Read again after the press, so chests taken now and on earlier visits both count. A chest
    // not yet earned adds 0.
    claimed += progress.IsCollectedChapterReward(chapter, chest);
  }
  return claimed;
}

void ClaimMissions(Player& player) {
  player.Press("HomeScene.btnDailyQuest");
  ClaimRows<GameDailyQuestElement, IDailyQuestManager<GameDailyQuestData>>(player, "GameDailyQuestElement");
  ClaimMilestones(player);
  player.Press("GameMissionsUI.btnAchievement");
  ClaimRows<GameAchievementElement, IAchievementManager<GameAchievementData>>(player, "GameAchievementElement");
  player.Settle();
}

void ClaimIdleRewards(Player& player) {
  if (!Player::Records().BOProfile.IsUnlockAFK()) return;
  player.Press("HomeScene.btnAFK");
  player.PressIfOffered("AFKViewPanel.btnClaim");
  player.PressIfOffered("AFKViewPanel.btnQuickClaim");
  player.Settle();
}

void ClaimChallengeReward(Player& player, const Stage& stage) {
  OpenScreen(player, Tab::Challenge);
  // The cell is looked up by chapter and mode. If it is the third, the button is
  // "ModeElement[2].btnClaimReward".
  player.Press(ChallengeCell(player, stage) + ".btnClaimReward");
  player.Settle();
}
