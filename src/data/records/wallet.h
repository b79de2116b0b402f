#pragma once

#include "data/rewards/boxes.h"
#include "data/save/ordered_map.h"
#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"

struct UserConsumable {
  OrderedMap<ConsumableType, int> dictConsumable;
};

// The count of every currency, material, key and ticket, and of the player's experience.
class BOUserConsumable : public BaseBOUserDataSave<UserConsumable> {
 public:
  BOUserConsumable() : BaseBOUserDataSave(PrefsKey::USER_CONSUMABLE_KEY) {}

  // Grants, up to the type's limit, or with a negative quantity pays. A payment above the balance does
  // nothing at all, so test first. A change posts the type's USER_PAY_* or USER_COLLECT_* event, if it has
  // one, with the signed quantity as an int, and then DATA_CONSUMABLE_CHANGE. The limit holds whatever
  // `isLimit` says.
  void Add(ConsumableType type, int quantity, bool isLimit = false);
  void Add(const ConsumableBoxData& box) { Add(box.consumable, box.quantity); }

  int GetCount(ConsumableType type) const { return _userData.dictConsumable.Get(type); }
  static int GetLimit(ConsumableType type);

 private:
  void OnFirstLoad() override;
};
