/*
 * Shows reward boxes one at a time over a backdrop that also takes the closing tap. Single and
 * multiple reveals both go through Present, which stores the callback for the next dismissal. For
 * a list, that callback advances the index and calls ShowBox again, so Close is what moves the
 * sequence on.
 */
#include "lobby/rewards/game_reward_panel.h"

#include "engine/core/time.h"

void GameRewardPanel::OnCreate() {
  if (!btnClose) return;
  ActiveBlackPanel(false);
  SingleRewardUI->Owner().SetActive(false);
  tmpTip->Owner().SetActive(false);
}

void GameRewardPanel::OnEnable() {
  if (btnClose) btnClose->onClick.Add(this, [this] { Close(); });
}

void GameRewardPanel::OnDisable() {
  if (btnClose) btnClose->onClick.Remove(this);
}

void GameRewardPanel::OpenMultiRewardItem(std::vector<AnyBox> arrbox, Action OnFinishShowMultiBox,
                                          const std::string& title) {
  HandleTitle(title);
  _OnFinishShowMultiBox = std::move(OnFinishShowMultiBox);
  _arrbox = std::move(arrbox);
  _indexShow = 0;
  ShowBox();
}

void GameRewardPanel::OpenSingleRewardItem(const CardBoxData& rewardData, Action onClickClose,
                                           const std::string& title) {
  Present(rewardData, std::move(onClickClose), title);
}

void GameRewardPanel::OpenSingleRewardItem(const ConsumableBoxData& rewardData, Action onClickClose,
                                           const std::string& title) {
  Present(rewardData, std::move(onClickClose), title);
}

// With two boxes the index runs 0, 1, 2, and the third call finds 2 >= 2 and finishes. An empty
// list finishes on the first call.
void GameRewardPanel::ShowBox() {
  if (_indexShow >= std::ssize(_arrbox)) {
    if (const Action finish = std::exchange(_OnFinishShowMultiBox, {})) finish();
    return;
  }
  const Action showNext = [this] {
    ++_indexShow;
    ShowBox();
  };
  Present(_arrbox[static_cast<size_t>(_indexShow)], showNext, {});
}

void GameRewardPanel::Present(const AnyBox& box, Action onClickClose, const std::string& title) {
  HandleTitle(title);
  OnClickClose = std::move(onClickClose);
  ActiveBlackPanel(true);
  timeOpenPopup = Time::Now();

  // The tip of a box that this one replaces would come too early.
  StopRoutines();
  tmpTip->Owner().SetActive(false);
  // Uses the same delay as CanClose, so the tip appears about when a tap starts to count.
  After(timeToClose, [this] { tmpTip->Owner().SetActive(true); });

  std::visit([this](const auto& contents) { SingleRewardUI->Open(contents); }, box);
  PopupOpen();
}

void GameRewardPanel::Close() {
  if (!CanClose()) return;
  ActiveBlackPanel(false);
  SingleRewardUI->Owner().SetActive(false);
  // Emptied before it runs, because the callback may call Present and store the next one, which a
  // later reset would erase.
  if (const Action dismissed = std::exchange(OnClickClose, {})) dismissed();
}

// A box opened at 10 with a delay of 1.5 can be closed only after 11.5, not at it.
bool GameRewardPanel::CanClose() const { return timeOpenPopup + timeToClose < Time::Now(); }

void GameRewardPanel::HandleTitle(const std::string& title) {
  tmpTitle->Owner().SetActive(!title.empty());
  tmpTitle->SetText(title);
}
