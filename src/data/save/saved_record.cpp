#include "data/save/saved_record.h"

#include "engine/core/log.h"
#include "engine/store/prefs.h"

void SavedRecord::Load() {
  const std::string document = Prefs::GetString(savedKey_);
  if (!document.empty()) {
    try {
      return Read(document);
    } catch (const SaveFormat::DamagedDocument& damage) {
      const std::string keptUnder = GetSavedKey() + ".damaged";
      Log::Error("The saved record {} cannot be read ({}). It is kept as {}.", savedKey_, damage.what(), keptUnder);
      Prefs::SetString(keptUnder, document);
    }
  }
  Reset();
  OnFirstLoad();
  SetDirty();
}

void SavedRecord::Save() {
  if (!_isDirty) return;
  Prefs::SetString(savedKey_, Write());
  _isDirty = false;
}
