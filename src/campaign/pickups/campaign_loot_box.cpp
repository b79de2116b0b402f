/*
 * Gives the box's contents when the hero touches it. With the preview on, the box shrinks at once
 * but is saved and granted only at the claim; otherwise it is taken and granted in the same frame.
 */
#include "campaign/pickups/campaign_loot_box.h"

#include "campaign/pickups/map_rewards.h"
#include "data/util/game_extentions.h"
#include "engine/content/findings.h"
#include "engine/words/words.h"
#include "framework/popups/toast_ui.h"
#include "lobby/rewards/preview_chest.h"

void CampaignLootBox::OnTriggerTarget() {
  const std::vector<AnyBox> boxes = MapRewards::CardsThenCurrencies(_cards, _currency);
  if (isShowPopupPreview && !boxes.empty()) return OfferChest(boxes);

  // The save waits for the end of the frame, so it also holds the grant made below.
  RemoveUnitOnMap();
  if (boxes.empty() || !(isShowUI || isShowToast)) return;
  MapRewards::Grant(boxes);
  if (isShowUI) {
    MapRewards::Show(boxes);
  } else {
    ToastUI::Instance().Show(Words::Translate("Collect") + " " + ItemText());
  }
}

void CampaignLootBox::OfferChest(const std::vector<AnyBox>& boxes) {
  ShrinkAway();
  // Saved together with the grant, so that closing the game at the preview loses nothing.
  PreviewChest::Instance().Open(boxes, [self = Ref(this), boxes](int multiplier) {
    // If the box is gone before the claim, nothing is granted or saved, and it can be found again.
    if (!self) return;
    self->SaveAsTaken();
    MapRewards::Grant(boxes, multiplier);
  });
}

std::string CampaignLootBox::ItemText() const {
  std::string text;
  for (const CardBoxData& box : _cards)
    text += fmt::format("{}{}{}{}", box.quantity, STR_X, ToString(box.cardId), STR_1);
  return text + GameExtentions::ToStringArray(_currency);
}

void CampaignLootBox::Check(Findings& findings) const {
  findings.Require(isShowPopupPreview || isShowUI || isShowToast, Where(),
                   "a loot box that has no way to show its reward gives none");
}
