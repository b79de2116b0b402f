/*
 * Draws the tile of an owned card and draws it again when that card gains a level or a star. The
 * events are heard from OnEnable on, and InitUI does the drawing, reading the card's fixed data
 * and the player's copy of it.
 */
#include "lobby/cards/element_unit_card.h"

#include "data/game_data.h"
#include "engine/content/findings.h"

void ElementUnitCard::OnEnable() {
  subscriptions.Add(EventID::USER_CARD_LEVEL_UP, {this, &ElementUnitCard::OnEnhanceCard});
  subscriptions.Add(EventID::USER_CARD_STAR_UP, {this, &ElementUnitCard::OnEnhanceCard});
}

void ElementUnitCard::OnEnhanceCard(int64_t cardId) {
  // Each tile hears of every card's upgrade, and may hear it before it has been given a card.
  if (Data() && Data()->id == cardId) InitUI();
}

void ElementUnitCard::InitUI() {
  BaseElementUI::InitUI();
  const UnitCardData& card = *Data();
  _imgCardBg->SetSprite(GameData::StaticData().RarityData.At(card.rarity).cardBg);
  imgIcon->SetSprite(card.icon);
  _tmpTitle->SetText(card.cardName);
  _tmpCost->SetText(std::to_string(card.costStamina));

  // The result is used unchecked, so the tile must only be given owned cards.
  const UserCard& owned = *GameData::UserData().BOMilitaryCollection.GetUserCard(card.id);
  _tmpLevel->SetText(STR_LEVEL + std::to_string(owned.level));
  if (owned.star < std::ssize(_goStars)) {
    // The first `star` objects go on and the rest off: 3 stars light objects 0 to 2.
    for (int i = 0; const auto& star : _goStars) star->SetActive(i++ < owned.star);
  }
  if (_goEquipped) _goEquipped->SetActive(GameData::UserData().BOCampaignTeam.IsEquipped(card.id));
  if (_tutorialAnchor) _tutorialAnchor->SetEnabled(card.rarity == Rarity::NORMAL);
}

void ElementUnitCard::Check(Findings& findings) const {
  findings.Require(std::ssize(_goStars) > BOMilitaryCollection::MAX_STAR, Where(),
                   "_goStars needs one object more than a card can have stars, or the last star never shows");
}
