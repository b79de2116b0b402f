/*
 * Decides what a touch on a priced object leads to: a refusal, a question or the act itself.
 * ShowMess checks the price, and Accept, called at once or from the alert, pays it and then acts.
 */
#include "campaign/objects/campaign_activity.h"

#include "data/config/dynamic_value.h"
#include "data/game_data.h"
#include "data/util/game_extentions.h"
#include "data/util/game_util.h"

void CampaignActivity::OnCreate() {
  // Leaves before the unit is set up, so neither its trigger nor its message is looked up.
  if (DynamicValue::Get().curChapterMode != ChapterMode::Easy && !IsInEveryMode()) return Owner().Destroy();
  CampaignUnit::OnCreate();
  TakeMessageOf(Owner());
}

void CampaignActivity::ShowMess() {
  if (!_CampaignMessage) {
    // Past any override, whose limits hold only for what is answered through a message.
    if (CheckRequire()) CampaignActivity::Accept();
    return;
  }
  const std::string price = GetStringRequire();
  if (!CheckRequire()) {
    _CampaignMessage->OpenMess2(price);
  } else if (!price.empty()) {
    _CampaignMessage->OpenMess(price, true);
  } else {
    Accept();
  }
}

// Takes the price without checking it, so CheckRequire must have passed before.
void CampaignActivity::Accept() {
  DeleteRequireItem();
  ActiveActity();
}

std::string CampaignActivity::GetStringRequire() const { return GameExtentions::ToStringArray(_requireResource); }

bool CampaignActivity::CheckRequire() const { return GameUtil::IsEnoughResource(_requireResource); }

void CampaignActivity::DeleteRequireItem() {
  for (const ConsumableBoxData& box : _requireResource)
    GameData::UserData().BOConsumable.Add(box.consumable, -box.quantity);
}
