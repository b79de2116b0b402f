#pragma once

#include "framework/events/event_dispatcher.h"
#include "framework/popups/game_popup.h"
#include "lobby/cards/card_lists.h"
#include "lobby/hub/footer_visuals.h"

// The screen of the deck and of every owned card. It fills the deck's gaps as it opens and as it closes.
class NormalTeamManagerUI : public Singleton<NormalTeamManagerUI>, public IGamePopup {
 public:
  static constexpr const char* STR_Deck = "Automatically fill the card deck.";

  void Open();
  // Builds both lists again.
  void OnTeamChange();

 private:
  void OnCreate() override;
  void OnStart() override { _goMain->SetActive(false); }
  void OnEnable() override { subscriptions.Add(EventID::USER_TEAM_CHANGE, {this, &NormalTeamManagerUI::OnTeamChange}); }
  void OnDisable() override { subscriptions.Clear(); }
  void OnClickClose();

  Ref<UserCardsUI> _userCardsUI;
  Ref<EquippedCardsUI> _equippedCardsUI;
  Ref<Object> _goMain;
  Ref<Button> _btnClose;
  Ref<ScreenFooterVisual> screenFooter;
  Subscriptions subscriptions;

  FIELDS(NormalTeamManagerUI, _userCardsUI, _equippedCardsUI, _goMain, _btnClose, screenFooter)
};
