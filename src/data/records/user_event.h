#pragma once

#include "data/save/prefs_key.h"
#include "data/save/saved_record.h"

struct UserEventData {};

// Holds a key for seasonal events. UserData does not load it.
class BOUserEvent : public BaseBOUserDataSave<UserEventData> {
 public:
  BOUserEvent() : BaseBOUserDataSave(PrefsKey::USER_EVENT_KEY) {}
};
