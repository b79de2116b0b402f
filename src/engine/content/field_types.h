// The second half of fields.h: how each kind of field is read, copied and shown.
#pragma once

#include "engine/content/fields.h"

namespace FieldTypes {

// Each overload sets the value or throws a ContentError at the node's place. Traits picks one by
// the type of the field.
void Read(bool& value, const Node& node);
void Read(int& value, const Node& node);
void Read(int64_t& value, const Node& node);
void Read(float& value, const Node& node);
void Read(double& value, const Node& node);
void Read(std::string& value, const Node& node);
void Read(Vec2& value, const Node& node);
// [x, y] keeps the z it has.
void Read(Vec3& value, const Node& node);
void Read(Cell& value, const Node& node);
void Read(Color& value, const Node& node);
void Read(Node& value, const Node& node);
// Gives the number of the named member; a name that the enum lacks is an error that lists the
// valid ones.
int32_t ReadEnum(const EnumInfo& info, const Node& node);

inline FieldView View(bool value) { return {value}; }
// Widened because int64_t is the one whole-number type that a FieldView can hold.
inline FieldView View(int value) { return {int64_t{value}}; }
inline FieldView View(int64_t value) { return {value}; }
inline FieldView View(float value) { return {value}; }
inline FieldView View(double value) { return {value}; }
FieldView View(const std::string& value);
// Vectors are taken by mutable reference because their view consists of fields that point at the
// live components.
FieldView View(Vec2& value);
FieldView View(Vec3& value);
FieldView View(Cell& value);
FieldView View(const Color& value);
FieldView View(const Node& value);

// The object that the node names, or the first of its components that `accepts`.
Entity* ReadEntity(const Node& node, Object* holder, bool (*accepts)(Entity*), const std::type_info& wanted);
// Gives the copy of an entity that belongs to the copied tree, and the entity itself when it does
// not.
Entity* CounterpartOf(Entity* entity, const Counterparts& counterparts);
const Asset* FindDataAsset(const std::string& path);
[[noreturn]] void FailNoAsset(const Node& node, const std::type_info& wanted);

// Plain values.
template <class T>
struct Traits {
  static void Load(T& value, const Node& node, Object*) { Read(value, node); }
  static void Copy(T& value, T& source, const Counterparts&) { value = source; }
  static FieldView Show(T& value) { return View(value); }
};

template <NamedEnum T>
struct Traits<T> {
  static void Load(T& value, const Node& node, Object*) { value = static_cast<T>(ReadEnum(InfoOf(T{}), node)); }
  static void Copy(T& value, T& source, const Counterparts&) { value = source; }
  static FieldView Show(T& value) { return {ToString(value)}; }
};

// Matches what FIELDS adds to a class, so a described struct can be nested in another one without
// further code.
template <class T>
concept Described = requires(T& value, FieldList& list) {
  value.Describe(list);
};

template <Described T>
struct Traits<T> {
  // The list is temporary but points at the live value. Fields that the node does not name keep
  // what they hold, such as their defaults.
  static void Load(T& value, const Node& node, Object* holder) { FieldList::Of(value).Read(node, holder); }
  static void Copy(T& value, T& source, const Counterparts& counterparts) {
    FieldList::Of(value).CopyFrom(FieldList::Of(source), counterparts);
  }
  static FieldView Show(T& value) { return FieldList::Of(value).View(); }
};

template <class T>
struct Traits<Ref<T>> {
  static void Load(Ref<T>& value, const Node& node, Object* holder) {
    // Captures nothing, so it converts to the plain function pointer that ReadEntity takes. That
    // keeps the search itself out of the template.
    const auto accepts = [](Entity* entity) { return dynamic_cast<T*>(entity) != nullptr; };
    value = dynamic_cast<T*>(ReadEntity(node, holder, accepts, typeid(T)));
  }
  static void Copy(Ref<T>& value, Ref<T>& source, const Counterparts& counterparts) {
    // A reference inside the copied tree moves to the copy, one that leads out of the tree keeps
    // its target, and null stays null.
    value = dynamic_cast<T*>(CounterpartOf(dynamic_cast<Entity*>(source.Get()), counterparts));
  }
  static FieldView Show(Ref<T>& value) { return {dynamic_cast<Entity*>(value.Get())}; }
};

// An asset, by its path. One that is not YAML (a sprite, a sound) offers `static const T* Find(path)`.
template <class T>
struct Traits<const T*> {
  static void Load(const T*& value, const Node& node, Object*) {
    // An empty node means no asset, while a path that leads nowhere is an error.
    value = nullptr;
    if (node.IsNull()) return;
    if constexpr (requires { T::Find(node.Text()); }) {
      value = T::Find(node.Text());
    } else {
      // An asset of another type becomes null here and is then reported in the same way as a
      // missing one.
      value = dynamic_cast<const T*>(FindDataAsset(node.Text()));
    }
    if (!value) FailNoAsset(node, typeid(T));
  }
  static void Copy(const T*& value, const T*& source, const Counterparts&) { value = source; }
  static FieldView Show(const T*& value) { return {static_cast<const Asset*>(value)}; }
};

template <class T>
struct Traits<std::optional<T>> {
  static void Load(std::optional<T>& value, const Node& node, Object* holder) {
    // The old value is dropped first, so the node fills a fresh T and nothing of the previous one
    // shows through.
    value.reset();
    if (!node.IsNull()) Traits<T>::Load(value.emplace(), node, holder);
  }
  static void Copy(std::optional<T>& value, std::optional<T>& source, const Counterparts& counterparts) {
    value.reset();
    if (source) Traits<T>::Copy(value.emplace(), *source, counterparts);
  }
  static FieldView Show(std::optional<T>& value) { return value ? Traits<T>::Show(*value) : FieldView{}; }
};

template <class T>
struct Traits<std::vector<T>> {
  static void Load(std::vector<T>& value, const Node& node, Object* holder) {
    // A list replaces the elements instead of adding to them; a null node leaves the vector empty.
    value.clear();
    for (const Node& item : node.List()) Traits<T>::Load(value.emplace_back(), item, holder);
  }
  static void Copy(std::vector<T>& value, std::vector<T>& source, const Counterparts& counterparts) {
    value.clear();
    for (T& item : source) Traits<T>::Copy(value.emplace_back(), item, counterparts);
  }
  static FieldView Show(std::vector<T>& value) {
    FieldView::List list;
    // These fields hold the addresses of the elements, so the view must not be used after the
    // vector has grown or shrunk.
    for (T& item : value) list.items.push_back(FieldOf(item));
    return {std::move(list)};
  }
};

// Keys are strings, whole numbers or ENUMs.
template <class Key, class T, class Order>
struct Traits<std::map<Key, T, Order>> {
  using Map = std::map<Key, T, Order>;

  static void Load(Map& value, const Node& node, Object* holder) {
    value.clear();
    for (const Node& entry : node.Map()) {
      // The key's text is wrapped in a scalar node with the entry's place, so it is read and
      // checked like any value of its type. In a map with int keys, "3" becomes 3 and "x" fails at
      // the line of that entry.
      Traits<T>::Load(value[ReadValue<Key>({Node::Kind::Scalar, {}, entry.key, {}, entry.place})], entry, holder);
    }
  }
  static void Copy(Map& value, Map& source, const Counterparts& counterparts) {
    value.clear();
    for (auto& [key, item] : source) Traits<T>::Copy(value[key], item, counterparts);
  }
  static FieldView Show(Map& value) {
    FieldView::Record record;
    for (auto& [key, item] : value) record.members.emplace_back(KeyText(key), FieldOf(item));
    return {std::move(record)};
  }
  // Turns a key back into the text that content uses for it, the reverse of the key reading in
  // Load.
  static std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
      return ToString(key);
    } else if constexpr (std::is_integral_v<Key>) {
      return std::to_string(key);
    } else {
      return key;
    }
  }
};

// This and the next two functions hide T behind void*, so that FieldList can handle fields of
// different types alike. The address must be that of a T, which FieldOf ensures by taking both
// from the same argument.
template <class T>
void ReadErased(void* field, const Node& node, Object* holder) {
  Traits<T>::Load(*static_cast<T*>(field), node, holder);
}

template <class T>
void CopyErased(void* field, void* source, const Counterparts& counterparts) {
  Traits<T>::Copy(*static_cast<T*>(field), *static_cast<T*>(source), counterparts);
}

template <class T>
FieldView ViewErased(void* field) {
  return Traits<T>::Show(*static_cast<T*>(field));
}

// One constant table for each type, so a Field needs just a pointer to it.
template <class T>
inline constexpr FieldType kTypeOf{&ReadErased<T>, &CopyErased<T>, &ViewErased<T>};

}  // namespace FieldTypes

// Neither the value nor the name is copied; both must outlive the Field.
template <class T>
Field FieldOf(T& value, std::string_view name) {
  return {name, &value, &FieldTypes::kTypeOf<T>};
}
