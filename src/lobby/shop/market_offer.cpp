/*
 * Handles the purchase of a market offer and the two views that display one. Init passes slot,
 * price and success callback to SetOffer, and keeps the goods in the view itself. OnBuy then
 * checks the wallet, claims the slot, charges, and leaves the handover to the view's Grant.
 */
#include "lobby/shop/market_offer.h"

#include "data/config/string_dictionary.h"
#include "data/game_data.h"
#include "data/rewards/user_data_helper.h"
#include "data/save/game_saver.h"
#include "data/util/game_extentions.h"
#include "framework/popups/alert_popup_ui.h"
#include "lobby/rewards/box_looks.h"
#include "lobby/rewards/game_reward_panel.h"

namespace Game::BlackMarket {

void MarketOffer::OnBuy() {
  UserData& user = GameData::UserData();
  // A balance equal to the price is enough: 500 buys an offer of 500, 499 brings the alert.
  if (user.BOConsumable.GetCount(_price.consumable) < _price.quantity) {
    AlertPopupUI::Instance().Show(GameExtentions::ToLocalized(StringDictionary::NOT_ENOUGH_RESOURCE), nullptr);
    return;
  }
  // The slot is claimed before any payment, so a refusal here costs the player nothing.
  if (!user.BOBlackMarket.Buy(_slotIndex)) return;
  user.BOConsumable.Add(_price.consumable, -_price.quantity);
  Grant();
  GameSaver::SaveAtEndOfFrame();
  if (_OnBuySuccess) _OnBuySuccess();
}

void MarketOffer::OnCreate() {
  btnBuy->onClick.Add(this, [this] { OnBuy(); });
}

// The price icon is a parameter because each view holds its own image for it, while the price text
// is shared.
void MarketOffer::SetOffer(int slotIndex, const ConsumableBoxData& price, Action onBuySuccess, Image& priceIcon) {
  _slotIndex = slotIndex;
  _price = price;
  _OnBuySuccess = std::move(onBuySuccess);
  BoxLooks::ShowAmount(price, priceIcon, *tmpPrice);
}

void MarketCard::Init(int slotIndex, const CardBoxData& box, const ConsumableBoxData& price, Action OnBuySuccess) {
  SetOffer(slotIndex, price, std::move(OnBuySuccess), *imgPrice);
  _box = box;
  tmpCardQuantity->SetText(BoxLooks::Times(box.quantity));
  if (const UnitCardData* card = BoxLooks::ShowCard(box, *imgCardIcon, *imgCardBg)) {
    tmpCardTitle->SetText(card->cardName);
  } else {
    Log::Error("Card data null : {}", ToString(box.cardId));
  }
}

void MarketCard::Grant() const {
  // A single card is wrapped in an array because AddMultiReward is given a collection. The reveal
  // grants nothing, so this call is what delivers the card.
  UserDataHelper::AddMultiReward(std::array{_box});
  GameRewardPanel::Instance().OpenSingleRewardItem(_box);
}

void MarketConsumable::Init(int slotIndex, const ConsumableBoxData& box, const ConsumableBoxData& price,
                            Action OnBuySuccess) {
  SetOffer(slotIndex, price, std::move(OnBuySuccess), *imgPriceIcon);
  _box = box;
  BoxLooks::ShowTimes(box, *imgIcon, *tmpQuantity);
}

void MarketConsumable::Grant() const {
  GameData::UserData().BOConsumable.Add(_box);
  GameRewardPanel::Instance().OpenSingleRewardItem(_box);
}

}  // namespace Game::BlackMarket
