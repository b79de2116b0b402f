#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// Describes a class's fields once, for loading, copying, checking and inspection. It goes last in the
// class; the fields of a described base class come along by themselves.
//   FIELDS(Unit, SizeValue, CardId_, kInspectOnly, HpRemainning_, IsTeamA_)
// A trailing underscore is no part of a field's name. Fields after kInspectOnly are state that the
// harness can read and set; content cannot, and a copy starts without them.
//
// A field is a bool, a number, a string, an ENUM, a Vec2, Vec3, Cell or Color, a Ref, a pointer to a
// const Asset, a raw Node, a struct with FIELDS, or a vector, optional or map of any of these.
#define FIELDS(Class, ...)                    \
 public:                                      \
  void Describe(FieldList& fieldList) {       \
    fieldList.AddBaseOf<Class>(*this);        \
    fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
  }                                           \
  DESCRIBED_BASE(Class)

// Lets overload resolution find a class's nearest described base: every described class offers itself
// to each class but itself.
#define DESCRIBED_BASE(Class)                                                      \
  template <class Asker, std::enable_if_t<!std::is_same_v<Asker, Class>, int> = 0> \
  friend Class* DescribedBase(Class* self, Asker*) {                               \
    return self;                                                                   \
  }

class Asset;
class FieldList;
class Object;
struct FieldType;

inline constexpr struct InspectOnly {
} kInspectOnly;

// While a tree is copied: each of its objects and components, and its copy.
using Counterparts = std::vector<std::pair<const Entity*, Entity*>>;

// One described field of one live value.
struct Field {
  std::string_view name;
  void* address;
  const FieldType* type;
  bool inspectOnly = false;
};

// What the harness sees of a field.
struct FieldView {
  struct List {
    std::vector<Field> items;
  };
  struct Record {
    std::vector<std::pair<std::string, Field>> members;
  };
  std::variant<std::monostate, bool, int64_t, float, double, std::string, Entity*, const Asset*, List, Record> value;
};

struct FieldType {
  // `holder` is the object from which references are looked up; null outside a tree.
  void (*read)(void* field, const Node& node, Object* holder);
  void (*copy)(void* field, void* source, const Counterparts& counterparts);
  FieldView (*view)(void* field);
};

template <class T>
Field FieldOf(T& value, std::string_view name = {});

class FieldList {
 public:
  template <class T>
  static FieldList Of(T& described) {
    FieldList list;
    described.Describe(list);
    return list;
  }

  template <class... T>
  void Add(std::string_view names, T&... fields) {
    bool inspectOnly = false;
    (AddOne(TakeListItem(names), fields, inspectOnly), ...);
  }

  template <class Class>
  void AddBaseOf(Class& self) {
    if constexpr (requires { DescribedBase(&self, &self); }) {
      using Base = std::remove_pointer_t<decltype(DescribedBase(&self, &self))>;
      static_cast<Base&>(self).Base::Describe(*this);
    }
  }

  const std::vector<Field>& All() const { return fields_; }
  // Sets the fields that the map names. Any other key is an error.
  void Read(const Node& map, Object* holder) const;
  void CopyFrom(const FieldList& source, const Counterparts& counterparts) const;
  FieldView View() const;

 private:
  void AddOne(std::string_view, const InspectOnly&, bool& inspectOnly) { inspectOnly = true; }
  template <class T>
  void AddOne(std::string_view name, T& field, bool& inspectOnly) {
    Push(FieldOf(field, name), inspectOnly);
  }
  void Push(Field field, bool inspectOnly);

  std::vector<Field> fields_;
};

// Reads one value that needs no references from a node.
template <class T>
T ReadValue(const Node& node) {
  T value{};
  FieldOf(value).type->read(&value, node, nullptr);
  return value;
}

#include "engine/content/field_types.h"
