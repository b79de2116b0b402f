/*
 * Carries values between YAML nodes and the described fields of live objects. FieldList matches
 * the keys of a map to its fields and calls the functions in each field's type, which lead through
 * Traits to the Read and View overloads here, and from nested structs back to FieldList. Input
 * that does not fit ends in a ContentError that names the place of the node. References are
 * resolved while reading, so the objects they name must already exist by then.
 */
#include "engine/content/fields.h"

#include <fmt/core.h>

#include "engine/content/assets.h"
#include "engine/content/color_text.h"
#include "engine/core/object.h"
#include "engine/core/parse_number.h"

void FieldList::Push(Field field, bool inspectOnly) {
  // "CardId_" is listed as "CardId". Only the view is shortened, so no string is copied.
  if (field.name.ends_with('_')) field.name.remove_suffix(1);
  field.inspectOnly = inspectOnly;
  fields_.push_back(field);
}

void FieldList::Read(const Node& map, Object* holder) const {
  for (const Node& entry : map.Map()) {
    const auto field = std::ranges::find(fields_, std::string_view(entry.key), &Field::name);
    // To content, an inspect-only field looks just like an unknown one, and the list of valid
    // names leaves it out too.
    if (field == fields_.end() || field->inspectOnly) {
      std::vector<std::string_view> valid;
      for (const Field& other : fields_) {
        if (!other.inspectOnly) valid.push_back(other.name);
      }
      entry.FailUnknown("field", entry.key, valid);
    }
    // Fields are set in the order of the map, so those before a faulty entry have already changed
    // when the error is thrown.
    field->type->read(field->address, entry, holder);
  }
}

void FieldList::CopyFrom(const FieldList& source, const Counterparts& counterparts) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Fields are paired by position, so both lists must come from the same class. Skipped fields
    // keep what the target already holds.
    if (!fields_[i].inspectOnly) fields_[i].type->copy(fields_[i].address, source.fields_[i].address, counterparts);
  }
}

FieldView FieldList::View() const {
  FieldView::Record record;
  // The members are fields, not finished views, so nested values are looked at only when someone
  // asks for them. Inspect-only fields are included.
  for (const Field& field : fields_) record.members.emplace_back(field.name, field);
  return {std::move(record)};
}

namespace FieldTypes {
namespace {

template <class Number>
void ReadNumber(Number& value, const Node& node) {
  // Text() has already refused lists, maps and empty nodes. The value is written only after the
  // whole text has parsed.
  const auto number = ParseNumber<Number>(node.Text());
  if (!number) {
    node.Fail(
        fmt::format("'{}' is not {}", node.text, std::is_integral_v<Number> ? "a whole number in range" : "a number"));
  }
  value = *number;
}

template <class Vector>
void ReadVector(Vector& value, const Node& node) {
  const auto count = static_cast<int>(node.List().size());
  // For a Vec3, two or three items pass; one or four fail before any component is touched.
  if (count < 2 || count > Vector::length()) node.Fail("expected [x, y]");
  for (int axis = 0; axis < count; ++axis) Read(value[axis], node.items[static_cast<size_t>(axis)]);
}

template <class Vector>
FieldView ViewVector(Vector& value) {
  FieldView::List list;
  for (int axis = 0; axis < Vector::length(); ++axis) list.items.push_back(FieldOf(value[axis]));
  return {std::move(list)};
}

// A name is looked for below the holder first, then below each of its ancestors in turn.
Object& FindNamed(const Node& node, Object* holder) {
  const std::string& path = node.Text();
  // Such a path names a template and never an object of the tree, so the holder plays no part and
  // may be null.
  if (path.starts_with("Prefabs/")) {
    if (const Ref<Object> found = Assets::Template(path)) return *found;
    node.Fail(fmt::format("there is no template '{}'", path));
  }
  for (Object* scope = holder; scope; scope = scope->Parent()) {
    if (const Ref<Object> found = scope->Find(path)) return *found;
    // The root is below nothing, so the search of its tree cannot find it; its own name is
    // compared last.
    if (!scope->Parent() && scope->name == path) return *scope;
  }
  node.Fail(fmt::format("there is no object '{}'", path));
}

}  // namespace

void Read(bool& value, const Node& node) {
  // Text() makes sure that this is a single value, after which `text` can be read directly. Other
  // spellings, such as "yes", are refused.
  if (node.Text() != "true" && node.text != "false") node.FailUnknown("value", node.text, {"true", "false"});
  value = node.text == "true";
}

void Read(int& value, const Node& node) { ReadNumber(value, node); }
void Read(int64_t& value, const Node& node) { ReadNumber(value, node); }
void Read(float& value, const Node& node) { ReadNumber(value, node); }
void Read(double& value, const Node& node) { ReadNumber(value, node); }
// A key with nothing after it gives an empty string, where the number types would fail.
void Read(std::string& value, const Node& node) { value = node.IsNull() ? std::string() : node.Text(); }
void Read(Vec2& value, const Node& node) { ReadVector(value, node); }
void Read(Vec3& value, const Node& node) { ReadVector(value, node); }
void Read(Cell& value, const Node& node) { ReadVector(value, node); }
void Read(Node& value, const Node& node) { value = node; }

void Read(Color& value, const Node& node) {
  // Uses `text` without the check in Text(), because an unquoted #rrggbb is a YAML comment and
  // leaves a null node. Its empty text then leads to the message about quotes.
  const std::optional<Color> color = ParseHexColor(node.text);
  if (!color) node.Fail(R"(expected a colour, "#rrggbb" or "#rrggbbaa", in quotes)");
  value = *color;
}

int32_t ReadEnum(const EnumInfo& info, const Node& node) {
  if (const auto value = info.ValueOf(node.Text())) return *value;
  std::vector<std::string_view> valid;
  for (const auto& member : info.Members()) valid.push_back(member.name);
  node.FailUnknown("member", node.text, valid);
}

FieldView View(const std::string& value) { return {value}; }
FieldView View(Vec2& value) { return ViewVector(value); }
FieldView View(Vec3& value) { return ViewVector(value); }
FieldView View(Cell& value) { return ViewVector(value); }
FieldView View(const Node& value) { return {value.text}; }

FieldView View(const Color& value) {
  // The clamp keeps each channel within 0 to 255 and so within two digits: 1.5 gives ff, and
  // opaque red gives "#ff0000ff".
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return {fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a))};
}

Entity* ReadEntity(const Node& node, Object* holder, bool (*accepts)(Entity*), const std::type_info& wanted) {
  if (node.IsNull()) return nullptr;
  Object& object = FindNamed(node, holder);
  // The object itself comes before its components, and among those the first match wins.
  if (accepts(&object)) return &object;
  for (const auto& component : object.Components()) {
    if (accepts(component.get())) return component.get();
  }
  node.Fail(fmt::format("'{}' has no {}", object.Label(), TypeName(wanted)));
}

Entity* CounterpartOf(Entity* entity, const Counterparts& counterparts) {
  // A linear search for each reference. Null is returned as null, since it has no counterpart.
  const auto found = std::ranges::find(counterparts, entity, &Counterparts::value_type::first);
  return found == counterparts.end() ? entity : found->second;
}

// Lets the templates in field_types.h look up assets without including assets.h there.
const Asset* FindDataAsset(const std::string& path) { return Assets::Find(path); }

void FailNoAsset(const Node& node, const std::type_info& wanted) {
  node.Fail(fmt::format("there is no {} '{}'", TypeName(wanted), node.text));
}

}  // namespace FieldTypes
