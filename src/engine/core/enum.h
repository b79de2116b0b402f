#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class together with the names of its members, at namespace scope:
//   ENUM(UnitSize, Mini = 1, Medium, Large, Giant);
// A value, where given, is a decimal number.
#define ENUM(Name, ...)                       \
  enum class Name : int32_t;                  \
  inline const EnumInfo& InfoOf(Name) {       \
    static const EnumInfo info(#__VA_ARGS__); \
    return info;                              \
  }                                           \
  enum class Name : int32_t { __VA_ARGS__ }

// Takes the next item off a comma-separated list, without the blanks around it.
std::string_view TakeListItem(std::string_view& list);

class EnumInfo {
 public:
  struct Member {
    std::string_view name;
    int32_t value;
  };

  explicit EnumInfo(std::string_view declaration);

  const std::vector<Member>& Members() const { return members_; }
  // The number itself for a value without a member.
  std::string NameOf(int32_t value) const;
  std::optional<int32_t> ValueOf(std::string_view name) const;

 private:
  std::vector<Member> members_;
};

template <class E>
concept NamedEnum = requires(E value) {
  InfoOf(value);
};

template <NamedEnum E>
std::string ToString(E value) {
  return InfoOf(value).NameOf(static_cast<int32_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = InfoOf(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumMembers() {
  std::vector<E> members;
  for (const auto& member : InfoOf(E{}).Members()) members.push_back(static_cast<E>(member.value));
  return members;
}
