#include "data/save/saved_record.h"

#include "engine/core/log.h"
#include "engine/store/prefs.h"

void SavedRecord::Load() {
  keptAs_.clear();
  // A number in place of the text is a damaged document, not an absent one.
  const std::string document = Prefs::GetString(savedKey_, Prefs::Has(savedKey_) ? "0" : "");
  if (!document.empty()) {
    try {
      return Read(document);
    } catch (const SaveFormat::DamagedDocument& damage) {
      keptAs_ = Prefs::SetAside(savedKey_);
      Log::Error("The saved record {} cannot be read ({}). It is kept as {}.", savedKey_, damage.what(), keptAs_);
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
