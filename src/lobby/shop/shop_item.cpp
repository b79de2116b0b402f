/*
 * Runs the common purchase: compare the wallet with Cost, charge, call AddReward, save. Subclasses
 * change the price or the goods by overriding Cost and AddReward.
 */
#include "lobby/shop/shop_item.h"

#include "data/game_data.h"
#include "data/save/game_saver.h"
#include "engine/content/findings.h"
#include "framework/events/event_dispatcher.h"

void ShopItem::OnClickBuy() {
  if (GameData::UserData().BOConsumable.GetCount(price.consumable) >= Cost()) BuySuccess();
}

void ShopItem::Check(Findings& findings) const {
  // BuySuccess adds the negated cost, so a negative price would pay the buyer.
  findings.Require(price.quantity >= 0, Where(), "a price cannot be negative");
}

void ShopItem::OnCreate() {
  btnBuy->onClick.Add(this, [this] { OnClickBuy(); });
}

void ShopItem::BuySuccess() {
  EventDispatcherExtension::PostEvent(EventID::USER_BUY_SHOP_ITEM);
  GameData::UserData().BOConsumable.Add(price.consumable, -Cost());
  AddReward();
  GameSaver::SaveAtEndOfFrame();
}
