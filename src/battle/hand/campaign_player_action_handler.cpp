/*
 * Stands between the player's input and two parts that it holds by reference: the hand, which
 * keeps the cards, and the stamina, which pays for them. Selecting and releasing both look the
 * card up in the deck and check its price first. Playing a card then changes the hand, takes the
 * price and posts the event, in that order.
 */
#include "battle/hand/campaign_player_action_handler.h"

#include "battle/spawning/battle_templates.h"
#include "data/game_data.h"
#include "framework/events/event_dispatcher.h"

using EventDispatcherExtension::PostEvent;

CampaignPlayerActionHandler::CampaignPlayerActionHandler(std::vector<UserCard> userCards, Ref<ICardHandler> cardManager,
                                                         Ref<IStaminaHandler> staminaManager)
    : CardManager_(cardManager), StaminaManager_(staminaManager) {
  if (CardManager_) CardManager_->Init(std::move(userCards), StaminaManager_);
}

bool CampaignPlayerActionHandler::CanPay(const UserCard& card) const {
  if (StaminaManager_->IsEnoughStamina(card.CostStamina())) return true;
  Log::Error("Not Enough stamina");
  return false;
}

bool CampaignPlayerActionHandler::SelectCard(int64_t staticCardId) {
  if (!CardManager_ || !StaminaManager_) {
    Log::Error("Null Manager");
    return false;
  }
  // A card outside the deck gives null here, and is refused without a line in the log.
  const UserCard* card = ContainCard(staticCardId);
  if (!card || !CanPay(*card)) return false;
  PostEvent(EventID::INGAME_PLAYER_SELECT_CARD, staticCardId);
  return CardManager_->SelectCard(staticCardId);
}

void CampaignPlayerActionHandler::CancelCard() {
  CardManager_->CancelCard();
  PostEvent(EventID::INGAME_PLAYER_UNSELECT_CARD);
}

bool CampaignPlayerActionHandler::ReleaseCard() {
  const UnitCardData* selected = CardManager_->SelectedCard();
  const UserCard* card = selected ? ContainCard(selected->id) : nullptr;
  // The price is checked again, since stamina may have changed after the selection. The hand's
  // ReleaseCard comes last because it changes the hand: a refusal before it leaves the card in
  // place.
  if (!card || !CanPay(*card) || !CardManager_->ReleaseCard()) return false;
  StaminaManager_->ReleaseStamina(card->CostStamina());
  PostEvent(EventID::INGAME_PLAYER_RELEASE_CARD, card->staticCardId);
  return true;
}

const CardData* CampaignPlayerActionHandler::DrawCard() {
  // Drawn before the event, so that a listener reading LastestDrawCard finds the new card.
  const CardData* card = CardManager_->DrawCard();
  PostEvent(EventID::INGAME_PLAYER_DRAW);
  return card;
}

const CardData* CampaignPlayerActionHandler::DrawPreviewCard() {
  const CardData* card = CardManager_->DrawPreviewCard();
  PostEvent(EventID::INGAME_PLAYER_DRAW_PREVIEW);
  return card;
}

void CampaignPlayerActionHandler::CreateHero() {
  GameUtil::GetUnitInGameModel(GameData::UserData().BOHeroAltar.SelectedHeroId(), OutfitId::None);
}
