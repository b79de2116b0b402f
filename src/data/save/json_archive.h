#pragma once

// Carries a saved document between its C++ data and JSON. Only save_format.cpp includes this.
//
// A struct takes part through one function that names its members in their saved order:
//   void Members(auto& io, TeamSlot& slot) { io("slotId", slot.slotId); ... }

#include <array>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/save/ordered_map.h"
#include "data/save/save_format.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/parse_number.h"

namespace SaveFormat {

// Members keep their order, and fractions are floats, so that 0.1f is written as 0.1.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, int64_t, uint64_t, float>;

class Writer {
 public:
  template <class T>
  static Json ToJson(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return VectorToJson(value, {});
    } else if constexpr (std::ranges::range<T>) {
      Json list = Json::array();
      for (const auto& item : value) list.push_back(ToJson(item));
      return list;
    } else {
      Writer writer;
      // The one list of members serves reading too, so it takes them as mutable.
      Members(writer, const_cast<T&>(value));
      return std::move(writer.object_);
    }
  }

  template <class Key, class Value>
  static Json ToJson(const OrderedMap<Key, Value>& map) {
    Json object = Json::object();
    // The keys are unique, so each is added without looking for it among the others.
    auto& members = object.get_ref<Json::object_t&>();
    for (const auto& [key, value] : map) members.emplace_back(KeyText(key), ToJson(value));
    return object;
  }

  void operator()(const char* name, const auto& value) { object_[name] = ToJson(value); }
  void operator()(const char* name, int value, int /*least*/, int /*most*/) { object_[name] = value; }
  // Written for whoever looks at the save, and never read.
  void Derived(const char* name, const auto& compute) { object_[name] = compute(); }

 private:
  static std::string KeyText(const std::string& key) { return key; }
  static std::string KeyText(int64_t key) { return std::to_string(key); }
  static std::string KeyText(NamedEnum auto key) { return ToString(key); }

  // A vector carries its normalized form, unless that repeats a vector that is being written.
  static Json VectorToJson(Vec3 vector, std::vector<Vec3> enclosing) {
    Json object = {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
    const float length = glm::length(vector);
    const Vec3 normalized = length > 1e-5f ? vector / length : Vec3{};
    enclosing.push_back(vector);
    if (std::ranges::count(enclosing, normalized) == 0) object["normalized"] = VectorToJson(normalized, enclosing);
    object["length"] = length;
    object["squaredLength"] = glm::dot(vector, vector);
    return object;
  }

  Json object_ = Json::object();
};

// Builds the document that Json::parse builds, with the same errors, but adds each member to its object without
// looking for it among the members before it, which would take time in the square of a big map's size. A key
// repeated within one object keeps its first place and takes the later value, as there.
class Parser {
 public:
  static Json Parse(const std::string& text) {
    Json document;
    Parser parser(document);
    Json::sax_parse(text, &parser);
    return document;
  }

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(std::move(value)); }
  bool start_object(size_t /*size*/) { return Open(Json::value_t::object); }
  bool start_array(size_t /*size*/) { return Open(Json::value_t::array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& key) {
    Container& object = open_.back();
    auto& members = object.value->get_ref<Json::object_t&>();
    const size_t hash = std::hash<std::string>{}(key);
    for (auto [place, end] = object.places.equal_range(hash); place != end; ++place) {
      if (Json::object_t::value_type& member = members.begin()[place->second]; member.first == key) {
        object.member = &member.second;
        return true;
      }
    }
    object.places.emplace(hash, members.size());
    object.member = &members.emplace_back(std::move(key), nullptr).second;
    return true;
  }

  template <class Error>
  bool parse_error(size_t /*position*/, const std::string& /*token*/, const Error& error) {
    throw error;
  }

 private:
  // An object or a list that is being read. An object finds its members by the hash of their keys, and only until
  // it is closed.
  struct Container {
    Json* value;
    std::unordered_multimap<size_t, size_t> places{};
    // Where the value after the last key goes.
    Json* member = nullptr;
  };

  explicit Parser(Json& document) : document_(document) {}

  // A value goes at the end of the open list, or after the open object's last key. Neither grows again before the
  // value is complete, so the pointer to it holds until then.
  Json* Place(Json&& value) {
    if (open_.empty()) return &(document_ = std::move(value));
    Container& container = open_.back();
    if (container.value->is_array()) return &container.value->get_ref<Json::array_t&>().emplace_back(std::move(value));
    return &(*container.member = std::move(value));
  }
  bool Add(Json&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json::value_t type) {
    open_.push_back({Place(type)});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& document_;
  std::vector<Container> open_;
};

class Reader {
 public:
  template <class T>
  static void FromJson(const Json& json, T& value) {
    if (json.is_null()) return;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, std::string>) {
      json.get_to(value);
    } else if constexpr (std::is_integral_v<T>) {
      Require(json.is_number_integer(), "a whole number");
      Require(
          json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>()) : std::in_range<T>(json.get<int64_t>()),
          "a smaller number");
      json.get_to(value);
    } else if constexpr (std::is_enum_v<T>) {
      int number = 0;
      FromJson(json, number);
      value = static_cast<T>(number);
    } else {
      Require(json.is_object(), "an object");
      Reader reader(json);
      Members(reader, value);
    }
  }

  template <class T>
  static void FromJson(const Json& json, std::vector<T>& list) {
    Require(json.is_array() || json.is_null(), "a list");
    for (const Json& item : json) {
      if (!item.is_null()) FromJson(item, list.emplace_back());
    }
  }

  template <class T, size_t kSize>
  static void FromJson(const Json& json, std::array<T, kSize>& list) {
    Require(json.is_array() && json.size() == kSize && std::count(json.begin(), json.end(), nullptr) == 0,
            "a full list");
    for (size_t i = 0; i < kSize; ++i) FromJson(json[i], list[i]);
  }

  template <class Key, class Value>
  static void FromJson(const Json& json, OrderedMap<Key, Value>& map) {
    Require(json.is_object() || json.is_null(), "an object");
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
      if (!entry->is_null()) FromJson(*entry, map[ParseKey<Key>(entry.key())]);
    }
  }

  void operator()(const char* name, auto& value) {
    if (const auto member = object_.find(name); member != object_.end()) FromJson(*member, value);
  }
  // Whether the document gives the member a value.
  bool Has(const char* name) const {
    const auto member = object_.find(name);
    return member != object_.end() && !member->is_null();
  }
  // A number that the rules need within a range.
  void operator()(const char* name, int& value, int least, int most) {
    (*this)(name, value);
    value = std::clamp(value, least, most);
  }
  void Derived(const char*, const auto&) {}

  static void Require(bool holds, const char* expected) {
    if (!holds) throw DamagedDocument(std::string("expected ") + expected);
  }

 private:
  explicit Reader(const Json& object) : object_(object) {}

  template <class Key>
  static Key ParseKey(const std::string& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
      return text;
    } else if constexpr (NamedEnum<Key>) {
      const auto member = ParseEnum<Key>(text);
      return member ? *member : static_cast<Key>(ParseKey<int>(text));
    } else {
      const auto number = ParseNumber<Key>(text);
      Require(number.has_value(), "another kind of key");
      return *number;
    }
  }

  const Json& object_;
};

// The names of a struct's members.
class Names {
 public:
  template <class T>
  static std::vector<const char*> Of() {
    Names names;
    T data;
    Members(names, data);
    return std::move(names.names_);
  }

  void operator()(const char* name, const auto&...) { names_.push_back(name); }
  void Derived(const char*, const auto&) {}

 private:
  std::vector<const char*> names_;
};

inline void Members(Reader& io, Vec3& vector) {
  io("x", vector.x);
  io("y", vector.y);
  io("z", vector.z);
}

}  // namespace SaveFormat
