#pragma once

#include <algorithm>
#include <deque>
#include <utility>

// A small map that keeps its entries in the order they were added, and never moves one but to erase another.
template <class Key, class Value>
class OrderedMap {
 public:
  // Null when absent.
  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  // Zero when absent.
  Value Get(const Key& key) const {
    const Value* found = Find(key);
    return found ? *found : Value{};
  }

  Value& operator[](const Key& key) {
    Value* found = Find(key);
    return found ? *found : entries_.emplace_back(key, Value{}).second;
  }

  // False when absent.
  bool Erase(const Key& key) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  using Entry = std::pair<Key, Value>;
  std::deque<Entry> entries_;
};
