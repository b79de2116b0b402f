#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

// A map that keeps its entries in the order they were added, and never moves one: saves list them in that order.
// A key is found through an index, so that a map is read, and a save written, in time in proportion to its size.
template <class Key, class Value>
class OrderedMap {
 public:
  OrderedMap() = default;
  // The index points into the entries, so a copy indexes its own.
  OrderedMap(const OrderedMap& other) : entries_(other.entries_) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) index_.emplace(Hash(entry->first), entry);
  }
  // Swapped lists keep their entries where they are, and the index with them.
  OrderedMap(OrderedMap&& other) noexcept { Swap(other); }
  OrderedMap& operator=(OrderedMap other) noexcept {
    Swap(other);
    return *this;
  }

  // Null when absent.
  const Value* Find(const Key& key) const {
    const auto found = Slot(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  // Zero when absent.
  Value Get(const Key& key) const {
    const Value* found = Find(key);
    return found ? *found : Value{};
  }

  // Adds a zero at the end when absent.
  Value& operator[](const Key& key) {
    if (Value* found = Find(key)) return *found;
    entries_.emplace_back(key, Value{});
    try {
      index_.emplace(Hash(key), std::prev(entries_.end()));
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    return entries_.back().second;
  }

  // False when absent.
  bool Erase(const Key& key) {
    const auto found = Slot(key);
    if (found == index_.end()) return false;
    entries_.erase(found->second);
    index_.erase(found);
    return true;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  using Entries = std::list<std::pair<Key, Value>>;
  // Each entry under the hash of its key, so that the key is not held twice.
  using Index = std::unordered_multimap<size_t, typename Entries::iterator>;

  static size_t Hash(const Key& key) { return std::hash<Key>{}(key); }

  typename Index::const_iterator Slot(const Key& key) const {
    auto [slot, end] = index_.equal_range(Hash(key));
    while (slot != end && slot->second->first != key) ++slot;
    return slot == end ? index_.end() : slot;
  }

  void Swap(OrderedMap& other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
  }

  Entries entries_;
  Index index_;
};
