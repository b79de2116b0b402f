#pragma once

#include <string>

#include "data/save/save_format.h"

// One piece of the player's progress: one document under one key of the preferences store. Every
// operation that changes it marks it dirty, and the GameSaver writes what is dirty.
class SavedRecord {
 public:
  explicit SavedRecord(const char* savedKey) : savedKey_(savedKey) {}
  SavedRecord(const SavedRecord&) = delete;
  SavedRecord& operator=(const SavedRecord&) = delete;
  virtual ~SavedRecord() = default;

  std::string GetSavedKey() const { return savedKey_; }
  void SetDirty() { _isDirty = true; }

  // Without a stored document it starts as a new player's. So it does with one that cannot be read, or
  // that holds none of its members; that one is kept beside it, under a key that Prefs::SetAside names.
  void Load();
  // The key under which the last Load kept an unreadable document, or empty.
  const std::string& KeptAs() const { return keptAs_; }
  // Hands the document to the store, if it is dirty.
  void Save();

 protected:
  // Gives a new player's record whatever a new data object lacks.
  virtual void OnFirstLoad() {}

 private:
  virtual void Reset() = 0;
  virtual void Read(const std::string& document) = 0;
  virtual std::string Write() const = 0;

  const char* savedKey_;
  std::string keptAs_;
  bool _isDirty = false;
};

// A record whose data is a T.
template <class T>
class BaseBOUserDataSave : public SavedRecord {
 public:
  using SavedRecord::SavedRecord;

 protected:
  // Changes one field, and marks the record.
  template <class Value>
  void Set(Value& field, Value value) {
    field = value;
    SetDirty();
  }

  T _userData;

 private:
  void Reset() final { _userData = T(); }
  void Read(const std::string& document) final { _userData = SaveFormat::Read<T>(document); }
  std::string Write() const final { return SaveFormat::Write(_userData); }
};
