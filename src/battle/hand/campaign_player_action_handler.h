#pragma once

#include "battle/hand/card_handler.h"

// Joins the hand and the stamina, and tells the bus what the player does with the cards.
class CampaignPlayerActionHandler {
 public:
  CampaignPlayerActionHandler(std::vector<UserCard> userCards, Ref<ICardHandler> cardManager,
                              Ref<IStaminaHandler> staminaManager);

  Ref<ICardHandler> CardManager() const { return CardManager_; }
  Ref<IStaminaHandler> StaminaManager() const { return StaminaManager_; }

  // Refuses a card that the player cannot afford.
  bool SelectCard(int64_t staticCardId);
  void CancelCard();
  // Takes the selected card out of the hand and pays for it. One that can no longer be paid stays.
  bool ReleaseCard();

  // Each posts its event, even when there is no card to give.
  const CardData* DrawCard();
  const CardData* DrawPreviewCard();

  const ICardHandler::Cards& RerollCards() { return CardManager_->RerollCards(); }
  const UserCard* ContainCard(int64_t id) const { return CardManager_->ContainCard(id); }
  const UnitCardData* PreviewCard() const { return CardManager_->PreviewCard(); }
  const UnitCardData* LastestDrawCard() const { return CardManager_->LastestDrawCard(); }

  // Only loads the selected hero's template. It is the mode that puts the hero on the field.
  void CreateHero();

 private:
  // False, with a line in the log, when the stamina does not cover it.
  bool CanPay(const UserCard& card) const;

  Ref<ICardHandler> CardManager_;
  Ref<IStaminaHandler> StaminaManager_;
};
