/*
 * Hangs a count and an icon on an object that has a price. A free object, or one without a price
 * interface, gets no label.
 */
#include "campaign/objects/price_label.h"

#include "campaign/objects/campaign_activity.h"
#include "data/game_data.h"
#include "framework/util/extentions.h"

void RequireShower::Init(const ConsumableBoxData& box) {
  const ConsumableData* consumable = GameData::StaticData().ConsumableData.GetData(box.consumable);
  // An unknown consumable has no icon, but its count is still shown.
  _renderer->sprite = consumable ? consumable->sprIcon : nullptr;
  txtRequireCount->SetText(Extentions::ToShortStringK(box.quantity) + STR_X);
}

void ShowActivityRequireResource::OnStart() {
  const auto requireResourcesToActive = Owner().Get<IRequireResourcesToActive>();
  if (!requireResourcesToActive || requireResourcesToActive->RequireResource().empty()) return;
  Instantiate(*templateShower, &Owner()).Init(requireResourcesToActive->RequireResource().front());
}
