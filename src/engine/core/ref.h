#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// A class's name as it is written in the source, without its namespace.
std::string TypeName(const std::type_info& type);

// What a Ref can point at: objects and components. Each holds a slot in one table, under a serial
// number that is never used again.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  // Never 0, and never the id of another entity.
  int Id() const { return static_cast<int>(serial_); }
  // Names the entity in a log line.
  virtual std::string Label() const = 0;

 private:
  template <class T>
  friend class Ref;

  [[noreturn]] static void ThrowGone(const std::type_info& pointerType);

  // The serial of each slot's holder; 0 for a free slot.
  static inline std::vector<uint32_t> holders_;
  uint32_t slot_;
  uint32_t serial_;
};

// A pointer to an object, a component or one of a component's interfaces that turns false when its
// target is destroyed. Using a false one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    const Entity* entity = nullptr;
    if constexpr (std::is_convertible_v<T*, const Entity*>) {
      entity = target;
    } else {
      entity = dynamic_cast<const Entity*>(target);
    }
    if (!entity) return;
    slot_ = entity->slot_;
    serial_ = entity->serial_;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), slot_(other.slot_), serial_(other.serial_) {}

  explicit operator bool() const { return serial_ != 0 && Entity::holders_[slot_] == serial_; }
  // The target, or null.
  T* Get() const { return *this ? target_ : nullptr; }
  T* operator->() const {
    if (!*this) [[unlikely]]
      Entity::ThrowGone(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }

  // False when the target is gone or is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  // All false Refs are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* target_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t serial_ = 0;
};
