/*
 * Shows how much the player holds of each listed consumable. CurrencyPanel turns its list of types
 * into table entries and hands them to its elements; each element draws its count once and again
 * on every DATA_CONSUMABLE_CHANGE, until it is destroyed.
 */
#include "lobby/header/currency_panel.h"

#include "data/game_data.h"
#include "framework/util/extentions.h"

void CurrencyItemElement::InitUI() {
  BaseElementUI::InitUI();
  imgIcon->SetSprite(Data()->sprIcon);
  UpdateQuantity();
  subscriptions.Add(EventID::DATA_CONSUMABLE_CHANGE, {this, &CurrencyItemElement::OnConsumableChange});
}

void CurrencyItemElement::UpdateQuantity() {
  builder = Extentions::ToShortString(GameData::UserData().BOConsumable.GetCount(Data()->type));
  if (int limit = 0; IsLimitItem(limit)) builder += SLASH + std::to_string(limit);
  tmpQuantity->SetText(builder);
}

bool CurrencyItemElement::IsLimitItem(int& limitCount) const {
  // The largest int stands for no limit, and then no slash is added.
  limitCount = BOUserConsumable::GetLimit(Data()->type);
  return limitCount != std::numeric_limits<int>::max();
}

void CurrencyPanel::OnStart() {
  std::vector<const ConsumableData*> shown;
  for (const ConsumableType type : listCurrencyShower) {
    shown.push_back(&GameData::StaticData().ConsumableData.At(type));
  }
  Init(std::move(shown), {});
}
