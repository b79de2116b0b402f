/*
 * Plays the level-up display: the old number gives way to the new one, beside two rewards. It pays
 * nothing itself; the amounts are shown as the caller passes them. Closing is held back for a
 * while, and then leads on to the rating request.
 */
#include "lobby/header/levelup_reward_popup.h"

#include "data/game_data.h"
#include "engine/content/findings.h"
#include "lobby/rewards/box_looks.h"
#include "services/review/rating_handle.h"

namespace {

constexpr float kNumberDelay = 0.5f;
constexpr float kCloseDelay = 2;

void ShowReward(const ConsumableBoxData& box, Image& icon, Text& quantity) {
  icon.SetSprite(BoxLooks::IconOf(box));
  quantity.SetText(LevelupRewardPopup::STR_X + std::to_string(box.quantity));
}

}  // namespace

void LevelupRewardPopup::OnCreate() {
  if (btnClose) btnClose->onClick.Add(this, [this] { ClosePopup(); });
}

void LevelupRewardPopup::Open(int curLv, const ConsumableBoxData& boxData, const ConsumableBoxData& boxData2) {
  goMain->SetActive(true);
  PopupOpen();
  btnClose->interactable = false;

  // The old number is one below the new even after a jump: from 3 to 6 it shows 5, then 6.
  tmpLastLv->SetText(std::to_string(curLv - 1));
  tmpNextLv->SetText(std::to_string(curLv));
  ShowNewLevel(false);
  ShowReward(boxData, *imgIcon, *tmpQuantity);
  ShowReward(boxData2, *imgRewardIcon2, *tmpRewardQuantity2);
  skeletonGraphic->Play(STR_Up, false);

  // Drops the timers of an earlier opening, which could otherwise enable the close button too
  // soon.
  StopRoutines();
  After(kNumberDelay, [this] {
    ShowNewLevel(true);
    anim->Restart();
  });
  After(kCloseDelay, [this] { btnClose->interactable = true; });
}

void LevelupRewardPopup::ClosePopup() {
  goMain->SetActive(false);
  PopupClose();
  RatingHandle::OnUserLevelup();
}

void LevelupRewardPopup::ShowNewLevel(bool isNew) {
  tmpLastLv->Owner().SetActive(!isNew);
  tmpNextLv->Owner().SetActive(isNew);
}

void LevelupRewardPopup::Check(Findings& findings) const {
  // Open plays this clip by name, so a rig without it is reported here.
  findings.Require(skeletonGraphic && skeletonGraphic->HasClip(STR_Up), Where(),
                   fmt::format("skeletonGraphic needs a clip \"{}\"", STR_Up));
}
