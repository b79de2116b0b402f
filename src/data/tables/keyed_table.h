#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/core/log.h"

// Files an asset under a key. Of two with one key the later wins, and the log names both.
template <class Key, class T>
void AddToIndex(std::map<Key, const T*>& index, Key key, const std::type_identity_t<T>& asset) {
  const T*& held = index[key];
  if (held) Log::Error("Replace by same key : {},{}", asset.Name(), held->Name());
  held = &asset;
}

template <class Key, class T>
const T* FindInIndex(const std::map<Key, const T*>& index, Key key) {
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

// The assets of one type in one folder, found by one of their fields.
template <class T, class Key = int64_t, auto kKeyField = &T::id>
class BaseStaticDataWithDict {
 public:
  void LoadData(const std::string& path) {
    if (!isLoadDataSuccess) Data = Assets::LoadAll<T>(path);
    if (Data.empty()) Log::Warning("The table {} is missing", path);
    folder = path;
    Dict.clear();
    for (const T* asset : Data) AddToIndex(Dict, GetKey(*asset), *asset);
    isLoadDataSuccess = true;
  }

  static Key GetKey(const T& element) { return element.*kKeyField; }
  // Null when there is none.
  const T* GetData(Key key) const { return FindInIndex(Dict, key); }
  // For an entry that the game cannot do without: throws when there is none.
  const T& At(Key key) const {
    if (const T* entry = GetData(key)) return *entry;
    throw std::runtime_error(fmt::format("{} has no entry {}", folder, static_cast<int64_t>(key)));
  }

  std::map<Key, const T*> Dict;
  // In the order of the files.
  std::vector<const T*> Data;
  bool isLoadDataSuccess = false;

 private:
  std::string folder;
};
