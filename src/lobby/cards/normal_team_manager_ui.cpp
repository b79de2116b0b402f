/*
 * Runs the deck screen, with the deck and the whole collection as two lists whose tiles open the
 * card preview. Opening fills the deck, then builds the lists; a team change while the screen is
 * enabled builds them again. Closing fills the deck once more.
 */
#include "lobby/cards/normal_team_manager_ui.h"

#include <algorithm>

#include "data/game_data.h"
#include "data/util/game_extentions.h"
#include "framework/popups/toast_ui.h"
#include "lobby/cards/preview_card_ui.h"

namespace {

void AutoFill() {
  // The toast appears only when the fill reports that it did something.
  if (!BOCampaignTeam::AutoFillCardDeck()) return;
  ToastUI::Instance().Show(GameExtentions::ToLocalized(NormalTeamManagerUI::STR_Deck));
}

std::vector<const UnitCardData*> AssetsOf(const std::vector<const UserCard*>& cards) {
  std::vector<const UnitCardData*> assets;
  for (const UserCard* card : cards) assets.push_back(card->Card());
  return assets;
}

}  // namespace

void NormalTeamManagerUI::OnCreate() {
  _btnClose->onClick.Add(this, [this] { OnClickClose(); });
  GameExtentions::TranslatePositionUI(screenFooter->Owner(), 0, -100);
}

void NormalTeamManagerUI::Open() {
  // Filled before the lists are built, so that they show the added cards.
  AutoFill();
  screenFooter->Show({});
  _goMain->SetActive(true);
  OnTeamChange();
  OnOpen();
}

void NormalTeamManagerUI::OnTeamChange() {
  BOCampaignTeam& deck = GameData::UserData().BOCampaignTeam;
  const auto preview = [](int64_t cardId) { PreviewCardUI::Instance().Open(cardId); };

  std::vector<const UnitCardData*> owned = AssetsOf(GameData::UserData().BOMilitaryCollection.GetUserCards());
  // Sorts downwards by the pair, so deck cards lead whatever their rarity, and the rarer ones come
  // first within each group. Being stable, the sort keeps the collection's order among equals.
  std::ranges::stable_sort(owned, std::greater(), [&](const UnitCardData* card) {
    return std::pair(deck.IsEquipped(card->id), card->rarity);
  });
  _userCardsUI->Init(std::move(owned), preview);
  _equippedCardsUI->Init(AssetsOf(deck.GetTeam()), preview);
}

void NormalTeamManagerUI::OnClickClose() {
  // The deck is filled and the screen hidden in the footer's callback, while OnClose is called
  // straight after Hide.
  screenFooter->Hide([this] {
    AutoFill();
    _goMain->SetActive(false);
  });
  OnClose();
}
