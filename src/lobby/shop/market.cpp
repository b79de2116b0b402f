/*
 * Lists the black market's offers and fills each row with the view for a card or a consumable.
 * MappingData rebuilds the list from the user's data when the panel is enabled and after a video
 * has paid for a reset. The reset button follows whether a video is available.
 */
#include "lobby/shop/market.h"

#include "data/game_data.h"
#include "data/util/game_extentions.h"
#include "services/ads/ad_mediation.h"

namespace Game::BlackMarket {

std::vector<SlotData> Market::MappingData() {
  std::vector<SlotData> slots;
  for (const MarketItemData& offer : GameData::UserData().BOBlackMarket.GetShopItems()) {
    // The position in the list doubles as the slot number used to buy and to look up sold-out
    // state, so the order of GetShopItems must be kept.
    const auto index = static_cast<int>(slots.size());
    slots.emplace_back(index, index, GameExtentions::GetBoxData(offer), offer.price);
  }
  return slots;
}

void Market::OnCreate() {
  BaseStoreElementPanel::OnCreate();
  btnResetShop->onClick.Add(this, [this] { OnClickReset(); });
}

void Market::OnEnable() {
  Init(MappingData(), {});
  // Checked once by hand, since the event subscribed to next reports only later loads.
  OnLoadedRewardVid();
  AdMediation::Events().onVideoRewardLoadedEvent.Add(this, [this](const auto*) { OnLoadedRewardVid(); });
}

void Market::OnDisable() { AdMediation::Events().onVideoRewardLoadedEvent.Remove(this); }

void Market::OnClickReset() {
  AdMediation::ShowRewardVideo(this, [this] { OnComplete(); });
}

void Market::OnComplete() {
  GameData::UserData().BOBlackMarket.ResetShop();
  Init(MappingData(), {});
}

void Market::OnLoadedRewardVid() { btnResetShop->Owner().SetActive(AdMediation::IsRewardVideoAvailable()); }

void MarketSlot::InitUI() {
  BaseElementUI::InitUI();
  const SlotData& slot = *Data();
  const auto* cards = std::get_if<CardBoxData>(&slot.box);
  const Action onBuySuccess = [this] { OnBuySuccess(); };
  viewCard->Owner().SetActive(cards != nullptr);
  viewConsumable->Owner().SetActive(cards == nullptr);
  if (cards) {
    viewCard->Init(slot.index, *cards, slot.price, onBuySuccess);
  } else {
    viewConsumable->Init(slot.index, std::get<ConsumableBoxData>(slot.box), slot.price, onBuySuccess);
  }
  // Read again on every InitUI, so a row given a fresh offer drops the old stamp.
  goSoldout->SetActive(GameData::UserData().BOBlackMarket.GetSoldoutState(slot.index));
}

}  // namespace Game::BlackMarket
