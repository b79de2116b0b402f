/*
 * Draws the state of each challenge mode and carries out its two actions, fighting and claiming. A
 * row's Init passes its chapter to three ModeElements, and each of them reads the campaign
 * progress in LoadUI. Nothing of that state is kept here, so LoadUI must run again after the
 * progress changes.
 */
#include "lobby/chapters/mode_element.h"

#include "data/game_data.h"
#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "engine/words/words.h"
#include "lobby/chapters/chapters.h"
#include "lobby/rewards/game_reward_panel.h"

void ModeElement::OnCreate() {
  btnFight->onClick.Add(this, [this] { OnFight(); });
  btnClaimReward->onClick.Add(this, [this] { OnClaim(); });
}

void ModeElement::Init(int64_t chapterId, ChapterMode mode) {
  _chapterId = static_cast<int>(chapterId);
  _mode = mode;
  LoadUI();
}

void ModeElement::LoadUI() {
  const BOCampaignProgress& progress = GameData::UserData().BOCampaignProgress;
  const bool locked = progress.IsLockChallengeMode(_chapterId, _mode);
  const bool cleared = progress.IsEnoughRequireChallengeModeReward(_chapterId, _mode);
  // True is read here as a reward already collected: a cleared mode offers the claim button while
  // this is false, and neither button afterwards.
  const bool taken = progress.AvailableChallengeModeReward(_chapterId, _mode);

  if (const ChapterData* chapter = Chapters::Find(_chapterId)) imgChapterIcon->SetSprite(chapter->icon);
  goLock->SetActive(locked);
  goClear->SetActive(cleared);
  btnFight->Owner().SetActive(!locked && !cleared);
  btnClaimReward->Owner().SetActive(cleared && !taken);
}

void ModeElement::OnFight() { Chapters::Enter(_chapterId, _mode); }

void ModeElement::OnClaim() {
  // The claim is recorded and the items are added before the save is requested, so that one save
  // at the end of the frame holds both.
  GameData::UserData().BOCampaignProgress.CollectChallengeModeReward(_chapterId, _mode);
  UserDataHelper::AddMultiReward(rewardData);
  GameSaver::SaveAtEndOfFrame();
  GameRewardPanel::Instance().OpenMultiRewardItem(ToBoxes(rewardData));
  LoadUI();
}

void ChallengeChapterElement::Init(int chapterId) {
  // The row is a copy of a template that ModeChallengeUI has switched off.
  Owner().SetActive(true);
  _chapterId = chapterId;
  modeNormal->Init(chapterId, ChapterMode::Normal);
  modeHard->Init(chapterId, ChapterMode::Hard);
  modeHell->Init(chapterId, ChapterMode::Hell);
  if (const ChapterData* chapter = Chapters::Find(chapterId)) {
    tmpTitle->SetText(Words::Format(Words::Translate("CHALLENGE_CHAPTER"), chapterId, Chapters::Title(*chapter)));
  }
}
