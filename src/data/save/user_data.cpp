/*
 * Loads, saves and inspects the saved records by walking the one list that Records returns, so a
 * record left out of that list is neither loaded nor written here.
 */
#include "data/save/user_data.h"

std::vector<SavedRecord*> UserData::Records() {
  return {&BOProfile,
          &BOHeroAltar,
          &BOMilitaryTrainingStadium,
          &BOMilitaryCollection,
          &BOCampaignTeam,
          &BOCampaignProgress,
          &BOSquadTeam,
          &BOConsumable,
          &BOUserMining,
          &BOUserArena,
          &BOBlackMarket};
}

void UserData::Load() {
  for (SavedRecord* record : Records()) record->Load();
  // Set last, so it stays false if a record's Load throws.
  IsInit_ = true;
}

void UserData::Save() {
  for (SavedRecord* record : Records()) record->Save();
}

std::vector<const SavedRecord*> UserData::SetAside() {
  std::vector<const SavedRecord*> setAside;
  for (const SavedRecord* record : Records()) {
    if (!record->KeptAs().empty()) setAside.push_back(record);
  }
  return setAside;
}
