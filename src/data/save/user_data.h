#pragma once

#include "data/records/arena.h"
#include "data/records/black_market.h"
#include "data/records/campaign_progress.h"
#include "data/records/card_collection.h"
#include "data/records/hero_altar.h"
#include "data/records/mining.h"
#include "data/records/profile.h"
#include "data/records/teams.h"
#include "data/records/training.h"
#include "data/records/wallet.h"

// All of the player's saved records.
class UserData {
 public:
  // GameData calls this, once.
  void Load();
  // Hands the dirty records to the store. To reach the disk at once, use GameSaver::ForceSave.
  void Save();
  bool IsInit() const { return IsInit_; }
  // In the order in which they load.
  std::vector<SavedRecord*> Records();
  // Those whose stored document could not be read at this start: each was kept beside and began anew.
  std::vector<const SavedRecord*> SetAside();

  ::BOProfile BOProfile;
  ::BOHeroAltar BOHeroAltar;
  ::BOMilitaryTrainingStadium BOMilitaryTrainingStadium;
  ::BOMilitaryCollection BOMilitaryCollection;
  ::BOCampaignTeam BOCampaignTeam;
  ::BOCampaignProgress BOCampaignProgress;
  ::BOSquadTeam BOSquadTeam;
  BOUserConsumable BOConsumable;
  ::BOUserMining BOUserMining;
  ::BOUserArena BOUserArena;
  BOUserBlackMarket BOBlackMarket;

 private:
  bool IsInit_ = false;
};
