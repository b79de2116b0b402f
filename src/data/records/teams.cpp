/*
 * Maintains a team as a list of slots, each pairing a slot id with a card id. AddToTeam pads the
 * list, refuses a card already in it, chooses a slot and writes it through AddUnit. Adding and
 * removing cards end in OnSlotsChanged, which marks the record and posts USER_TEAM_CHANGE. Cards
 * are looked up in BOMilitaryCollection on each call, so a slot can hold an id that GetTeam leaves
 * out.
 */
#include "data/records/teams.h"

#include <algorithm>

#include "data/config/game_config.h"
#include "data/config/game_static_value.h"
#include "data/game_data.h"
#include "framework/events/event_dispatcher.h"

namespace {

constexpr int kCapacity = GameStaticValue::NormalTeamCapacity;

bool IsOutOfPlay(const TeamSlot& slot) {
  // FindUserCard, because a missing card is an expected answer here and GetUserCard would log it
  // as an error.
  const UserCard* card = GameData::UserData().BOMilitaryCollection.FindUserCard(slot.userCardUnitId);
  return !card || !card->Card();
}

}  // namespace

void BaseBOTeam::OnFirstLoad() {
  // BOMilitaryCollection collects the same list on its first load, so these slots name owned
  // cards.
  for (const UserCard& card : GameConfig::Instance().StartupCampaignCards) Append(card.staticCardId);
}

void BaseBOTeam::Append(int64_t userCardUnitId) {
  // The slot id is the current size, so slots appended from an empty list are numbered 0, 1, 2 and
  // so on.
  _userData.slots.push_back({static_cast<int>(_userData.slots.size()), userCardUnitId});
}

void BaseBOTeam::OnSlotsChanged() {
  SetDirty();
  EventDispatcherExtension::PostEvent(EventID::USER_TEAM_CHANGE);
}

bool BaseBOTeam::IsEquipped(int64_t cardId) const {
  return std::ranges::count(_userData.slots, cardId, &TeamSlot::userCardUnitId) > 0;
}

bool BaseBOTeam::CheckSlotEmpty(int slotId) const {
  // True only when no entry has this id; an entry that holds no card still counts as present.
  return std::ranges::count(_userData.slots, slotId, &TeamSlot::slotId) == 0;
}

void BaseBOTeam::CheckSetupCampaignSlot() {
  while (std::ssize(_userData.slots) < kCapacity) Append(0);
}

std::optional<int> BaseBOTeam::GetSlotEmpty() const {
  const std::vector<TeamSlot>& slots = _userData.slots;
  // The whole list is searched for an empty slot before one whose card is out of play is given up.
  // Failing both, the first slot is returned, so AddToTeam then replaces its card.
  for (const auto isFree : {&IsSlotEmpty, &IsOutOfPlay}) {
    if (const auto slot = std::ranges::find_if(slots, isFree); slot != slots.end()) return slot->slotId;
  }
  Log::Info("User hand full slot. Get Slot first");
  return slots.empty() ? std::nullopt : std::optional(slots.front().slotId);
}

bool BaseBOTeam::AddToTeam(int64_t userCardUnitId) {
  // Padding comes first so that GetSlotEmpty has the unused slots to find.
  CheckSetupCampaignSlot();
  if (IsEquipped(userCardUnitId)) return false;
  const std::optional<int> slotId = GetSlotEmpty();
  if (slotId) AddUnit(*slotId, userCardUnitId);
  return slotId.has_value();
}

void BaseBOTeam::AddUnit(int slotId, int64_t userCardUnitId) {
  const auto slot = std::ranges::find(_userData.slots, slotId, &TeamSlot::slotId);
  if (slot == _userData.slots.end()) {
    _userData.slots.push_back({slotId, userCardUnitId});
  } else {
    slot->userCardUnitId = userCardUnitId;
  }
  OnSlotsChanged();
}

bool BaseBOTeam::RemoveFromTeam(int64_t userCardUnitId) {
  const auto slot = std::ranges::find(_userData.slots, userCardUnitId, &TeamSlot::userCardUnitId);
  if (slot == _userData.slots.end()) return false;
  SetSlotEmpty(*slot);
  OnSlotsChanged();
  return true;
}

bool BaseBOTeam::RemoveUnit(int slotId) {
  if (slotId >= kCapacity) {
    Log::Error("Team : out of slot");
    return false;
  }
  const auto slot = std::ranges::find(_userData.slots, slotId, &TeamSlot::slotId);
  // An id below the capacity that has no entry changes no slot, but still posts the event and
  // answers true.
  if (slot != _userData.slots.end()) SetSlotEmpty(*slot);
  OnSlotsChanged();
  return true;
}

bool BaseBOTeam::AutoFillCardDeck() {
  BOCampaignTeam& deck = GameData::UserData().BOCampaignTeam;
  const std::vector<const UserCard*> cards = GameData::UserData().BOMilitaryCollection.GetUserCards();
  // Counts playable cards, not slots, and a player with only 2 such cards has a full deck at 2.
  const auto isFull = [&] { return deck.GetTeam().size() >= std::min<size_t>(cards.size(), kCapacity); };
  if (isFull()) return false;
  for (const UserCard* card : cards) {
    deck.AddToTeam(card->staticCardId);
    // Stop here, since one more AddToTeam on a full deck would replace the card in the first slot.
    if (isFull()) break;
  }
  return true;
}

std::vector<const UserCard*> BOCampaignTeam::GetTeam() {
  std::vector<const UserCard*> team;
  for (const TeamSlot& slot : FilledSlots()) {
    const UserCard* card = GameData::UserData().BOMilitaryCollection.GetUserCard(slot.userCardUnitId);
    if (card && card->Card()) team.push_back(card);
  }
  return team;
}

std::vector<TeamSlot> BaseBOTeam::FilledSlots() {
  CheckSetupCampaignSlot();
  // Filters a copy, so the empty slots stay in the record.
  std::vector<TeamSlot> filled = _userData.slots;
  std::erase_if(filled, &IsSlotEmpty);
  return filled;
}
