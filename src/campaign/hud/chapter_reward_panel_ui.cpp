/*
 * Draws the selected chapter's progress and chests from the user data, and pays out a chest when
 * it is clicked. UpdateUI derives everything it shows afresh, so it can run at any time: at the
 * start, whenever the timer has run out, and right after a claim. ClaimChest lets the progress
 * record decide whether the claim counts, and only then adds the reward, asks for a save and opens
 * the reward panel.
 */
#include "campaign/hud/chapter_reward_panel_ui.h"

#include "data/config/dynamic_value.h"
#include "data/config/string_dictionary.h"
#include "data/game_data.h"
#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "data/util/game_extentions.h"
#include "engine/animation/tween.h"
#include "engine/content/findings.h"
#include "framework/popups/alert_popup_ui.h"
#include "lobby/rewards/game_reward_panel.h"

namespace {

int ChapterId() { return DynamicValue::Get().SelectedChapterId; }

const ChapterData& Chapter() {
  const ChapterData* chapter = GameData::StaticData().ChapterData.GetData(ChapterId());
  DebugCustom::Assert(chapter != nullptr, "ChapterRewardPanelUI : the selected chapter does not exist");
  return *chapter;
}

// The chest's own id names its tween, so UpdateUI can call this again and again without stacking a
// second shake on a running one or stopping another chest's.
void SetShaking(Button& chest, bool shakes) {
  if (!shakes) {
    Tweens::Kill(chest.Id());
  } else if (!Tweens::IsRunning(chest.Id())) {
    Tweens::Shake(chest.Owner(), 3, 3).Loops(Tween::kForever).Id(chest.Id());
  }
}

}  // namespace

void ChapterRewardPanelUI::OnStart() {
  _clockTimer = ClockTimer(Time::Now(), 1);
  for (int i = 0; i < ChapterData::kChests; ++i) _btnChest[i]->onClick.Add(this, [this, i] { ClaimChest(i); });
  UpdateUI();
}

void ChapterRewardPanelUI::OnUpdate() {
  if (!_clockTimer.IsWaitEnough()) return;
  _clockTimer.SetTimeCurrent();
  UpdateUI();
}

void ChapterRewardPanelUI::UpdateUI() {
  const BOCampaignProgress& progress = GameData::UserData().BOCampaignProgress;
  // The casts keep the fraction: 3 out of 12 fills 0.25, where a division of whole numbers would
  // give 0.
  _imgProgress->SetFill(static_cast<float>(progress.GetChapterProgress(ChapterId())) /
                        static_cast<float>(Chapter().totalProgress));
  for (int i = 0; i < ChapterData::kChests; ++i) {
    const bool isClaimed = progress.IsCollectedChapterReward(ChapterId(), i);
    Button& chest = *_btnChest[i];
    chest.interactable = !isClaimed && progress.IsEnoughRequireChapterReward(ChapterId(), i);
    _gameObjectsClaimed[i]->SetActive(isClaimed);
    SetShaking(chest, chest.interactable);
  }
}

void ChapterRewardPanelUI::ClaimChest(int index) {
  const ChapterRewardData& bundle = Chapter().rewards.at(index);
  // Collecting comes before granting, so a refused claim ends in an alert with nothing added or
  // saved.
  if (!GameData::UserData().BOCampaignProgress.CollectChapterReward(ChapterId(), index)) {
    const char* term = StringDictionary::CHAPTER_NOTICE_CLAIM_NOT_ENOUGH_REQUIRE;
    return AlertPopupUI::Instance().Show(GameExtentions::ToLocalized(term), {});
  }
  UserDataHelper::AddMultiReward(bundle.currencies, bundle.cards);
  GameSaver::SaveAtEndOfFrame();

  std::vector<AnyBox> boxes(bundle.cards.begin(), bundle.cards.end());
  boxes.insert(boxes.end(), bundle.currencies.begin(), bundle.currencies.end());
  GameRewardPanel::Instance().OpenMultiRewardItem(std::move(boxes));
  UpdateUI();
}

void ChapterRewardPanelUI::Check(Findings& findings) const {
  // UpdateUI and OnStart index these lists up to kChests without a bounds check, so a shorter list
  // would be read past its end.
  findings.Require(std::ssize(_btnChest) == ChapterData::kChests && _gameObjectsClaimed.size() == _btnChest.size(),
                   Where(), "each of a chapter's three chests needs a button and a claimed mark");
}
