#pragma once

#include <optional>
#include <vector>

#include "data/cards/user_card.h"
#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"

struct TeamSlot {
  int slotId = 0;
  // The card's id in the card table; 0 for an empty slot.
  int64_t userCardUnitId = 0;
};

struct ModeTeamData {
  std::vector<TeamSlot> slots;
};

// A deck of eight slots. Each change of a slot posts USER_TEAM_CHANGE.
class BaseBOTeam : public BaseBOUserDataSave<ModeTeamData> {
 public:
  // The notice, and its term, for when AutoFillCardDeck answers true.
  static constexpr const char* STR_Deck = "Automatically fill the card deck.";

  using BaseBOUserDataSave::BaseBOUserDataSave;

  bool IsEquipped(int64_t cardId) const;
  // False when the card is in the deck already. In a full deck it replaces the first card.
  bool AddToTeam(int64_t userCardUnitId);
  // False when no slot holds the card.
  bool RemoveFromTeam(int64_t userCardUnitId);
  // Fills the campaign deck's gaps with owned cards, oldest first. False when there is nothing to add.
  static bool AutoFillCardDeck();

  void AddUnit(int slotId, int64_t userCardUnitId);
  // False for a slot beyond the deck.
  bool RemoveUnit(int slotId);
  // Appends empty slots until there are eight.
  void CheckSetupCampaignSlot();
  // The slot for a new card: the first empty one, else one whose card is out of play, else the first.
  std::optional<int> GetSlotEmpty() const;
  // True when no slot has this id.
  bool CheckSlotEmpty(int slotId) const;
  static bool IsSlotEmpty(const TeamSlot& slot) { return slot.userCardUnitId == 0; }
  static void SetSlotEmpty(TeamSlot& slot) { slot.userCardUnitId = 0; }

 protected:
  // Completes the deck, and gives the slots that hold a card.
  std::vector<TeamSlot> FilledSlots();

 private:
  void OnFirstLoad() override;
  void Append(int64_t userCardUnitId);
  void OnSlotsChanged();
};

// The deck that every battle uses.
class BOCampaignTeam : public BaseBOTeam {
 public:
  BOCampaignTeam() : BaseBOTeam(PrefsKey::USER_CAMPAIGN_TEAM_KEY) {}

  // Its cards in slot order. One that the collection or the card table lacks is left out.
  std::vector<const UserCard*> GetTeam();
};

class BOSquadTeam : public BaseBOTeam {
 public:
  BOSquadTeam() : BaseBOTeam(PrefsKey::USER_SQUAD_TEAM_KEY) {}

  std::vector<TeamSlot> GetTeam() { return FilledSlots(); }
};
