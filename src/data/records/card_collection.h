#pragma once

#include <vector>

#include "data/cards/user_card.h"
#include "data/rewards/boxes.h"
#include "data/save/ordered_map.h"
#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"
#include "framework/events/event_id.h"

struct CollectionUserCard {
  OrderedMap<int64_t, UserCard> dictCard;
};

// The player's cards. A pointer to one holds for the run.
//
// An upgrade does not pay for itself: test with CanUp*, get the cost with GetRequireResource*, pay with
// GameUtil::CheckAndRemoveRequireResource, then call UpCard*.
class BOMilitaryCollection : public BaseBOUserDataSave<CollectionUserCard> {
 public:
  static constexpr int MAX_STAR = 5;

  BOMilitaryCollection() : BaseBOUserDataSave(PrefsKey::USER_MILITARY_COLLECTION_KEY) {}

  // An owned card only gains the copies.
  void CollectCard(int64_t staticCardId, int number, int star = 1, int level = 1);
  // Takes spare copies. False, and nothing taken, if the card itself would go.
  bool RemoveCard(int64_t staticCardId, int removeCount);

  // Both give null for a card that is not owned; only the first logs that as an error.
  const UserCard* GetUserCard(int64_t staticCardId) const;
  const UserCard* FindUserCard(int64_t staticCardId) const { return _userData.dictCard.Find(staticCardId); }
  // In the order first collected. A saved card that the card table lacks stays saved, but is left out.
  std::vector<const UserCard*> GetUserCards() const;

  static constexpr int GetMaxCardLevel(int star) { return star * 10; }
  bool CanUpLevel(int64_t staticCardId) const;
  static std::vector<AnyBox> GetRequireResourceUpLevel(UnitCardId unitCardId, Rarity rarity, int curLevel);
  // Posts USER_CARD_LEVEL_UP with the id as an int64_t.
  void UpCardLevel(int64_t staticCardId);

  bool CanUpStar(int64_t staticCardId) const;
  static std::vector<AnyBox> GetRequireResourceUpStar(UnitCardId unitCardId, Rarity rarity, int curStar);
  // Posts USER_CARD_STAR_UP with the id as an int64_t.
  void UpCardStar(int64_t staticCardId);

 private:
  void OnFirstLoad() override;
  void Upgrade(int64_t staticCardId, int UserCard::*rank, EventID event);
};
