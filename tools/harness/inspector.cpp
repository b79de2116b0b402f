/*
 * Resolves a REF against the running scene and reads or writes what it lands on. Parse cuts the
 * text into steps; the Cursor picks the global or component to start from, then takes the other
 * steps one by one, each replacing its view. While steps land on real fields and components the
 * view stays live. Once a step exists only as a key of a description, the cursor goes on in a JSON
 * copy, which can be read but not written.
 */
#include "harness/inspector.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/types.h"
#include "engine/core/parse_number.h"
#include "engine/draw/text.h"

namespace {

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// "btnClose", "_btnClose" and "BTN_CLOSE" all become "btnclose". The inner cast keeps tolower
// defined for bytes above 127.
std::string Loosened(std::string_view name) {
  std::string loose;
  for (const char c : name) {
    if (c != '_') loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return loose;
}

// The value of the pair with that name, or null.
template <class Pairs>
auto* Named(const Pairs& pairs, std::string_view name) {
  // The exact pass comes first, so names that differ only in case or underscores can still be told
  // apart. Among loose matches the first in the container's order wins. The result points into
  // `pairs`, which has to outlive it.
  auto found = std::ranges::find_if(pairs, [&](const auto& pair) { return pair.first == name; });
  if (found == pairs.end()) {
    found = std::ranges::find(pairs, Loosened(name), [](const auto& pair) { return Loosened(pair.first); });
  }
  return found == pairs.end() ? nullptr : &found->second;
}

// With a count of 3, "2" passes and "3" throws; with a count of 0 every index throws.
size_t IndexBelow(size_t count, std::string_view digits) {
  const auto index = ParseNumber<size_t>(digits);
  if (!index) Fail("'{}' is not an index", digits);
  if (*index >= count) Fail("there is no [{}] among {}", *index, count);
  return *index;
}

// The name is a view into the REF's own text, so steps must not outlive it. For a bracketed step
// it holds what stood between the brackets.
struct Step {
  std::string_view name;
  bool bracketed = false;
};

// "ShopPanel.goPanels[0]" becomes ShopPanel, goPanels and a bracketed 0. The loop runs at least
// once, so an empty REF reaches the check and throws.
std::vector<Step> Parse(std::string_view ref) {
  std::vector<Step> steps;
  for (std::string_view rest = ref; steps.empty() || !rest.empty();) {
    const bool bracketed = !steps.empty() && rest[0] == '[';
    const bool wellBegun = steps.empty() || bracketed || rest[0] == '.';
    if (!steps.empty()) rest.remove_prefix(1);
    // A name may run to the end of the text, hence the min; a bracket must be closed, so a missing
    // ']' stays npos and fails below.
    const size_t end = bracketed ? rest.find(']') : std::min(rest.find_first_of(".["), rest.size());
    if (!wellBegun || end == 0 || end == rest.npos) Fail("'{}' is not of the form Type[n].field[n]", ref);
    steps.push_back({rest.substr(0, end), bracketed});
    rest.remove_prefix(end + bracketed);
  }
  return steps;
}

// Whether the class or one of its bases has that name, template arguments aside.
bool DerivesFrom(const std::type_info& type, std::string_view name) {
  const std::string own = TypeName(type);
  if (own.substr(0, own.find('<')) == name) return true;
  // In the Itanium C++ ABI a class with one plain public base has the first kind of type info, and
  // one with several or virtual bases the second. A class without bases has neither, which ends
  // the recursion.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return DerivesFrom(*single->__base_type, name);
  }
  const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  return several && std::any_of(several->__base_info, several->__base_info + several->__base_count,
                                [name](const auto& base) { return DerivesFrom(*base.__base_type, name); });
}

// In scene order. A base that content never names, such as a class template, is known by its components.
std::vector<Component*> ComponentsOf(std::string_view name, Inactive inactive) {
  if (const auto* type = Named(Types::Get().components, name)) return Object::Stage().Search(type->test, inactive);

  // Inactive components are searched too, so that a type present only in inactive form gives an
  // empty list below instead of being reported as unknown.
  auto found = Object::Stage().Search(&Object::IsA<Component>, Inactive::Include);
  std::erase_if(found, [name](const Component* component) { return !DerivesFrom(typeid(*component), name); });
  if (found.empty()) Fail("there is no type '{}'", name);
  if (inactive == Inactive::Skip) std::erase_if(found, [](const Component* one) { return !one->Owner().IsActive(); });
  return found;
}

// Where a REF has got to.
class Cursor {
 public:
  explicit Cursor(std::string_view ref) {
    const std::vector<Step> steps = Parse(ref);
    auto next = steps.begin() + 1;
    if (const auto* global = Named(Types::Get().globals, steps[0].name)) {
      view = (*global)().View();
      // A global counts as a list of one: [0] is accepted and used up, anything higher throws.
      if (next != steps.end() && next->bracketed) IndexBelow(1, next++->name);
    } else if (next != steps.end() && next->bracketed) {
      const auto active = ComponentsOf(steps[0].name, Inactive::Skip);
      view = {active[IndexBelow(active.size(), next++->name)]};
    } else {
      view = {&First(steps[0].name)};
    }
    for (; next != steps.end(); ++next) Follow(next->name);
  }

  FieldView view;
  // Set when the last step was onto a field, and when it was onto a key that only a description has.
  std::optional<Field> field;
  std::optional<Json> derived;
  // The last component passed.
  Component* holder = nullptr;

 private:
  // Two passes, so an active component wins even over an inactive one that stands earlier in the
  // scene.
  static Component& First(std::string_view type) {
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
      const auto found = ComponentsOf(type, inactive);
      if (!found.empty()) return *found.front();
    }
    Fail("there is no {} in the scene", type);
  }

  // Tries a live field first, then a component on the same object, and last a key of the
  // description. A field therefore hides a component of the same name. Clearing `field` first
  // means that it is set at the end only if the last step was onto one, which Set relies on.
  void Follow(std::string_view name) {
    field.reset();
    if (!derived && (FollowField(name) || FollowComponent(name))) return;

    // A copy, because the element or key chosen below lies inside it while `derived` is being
    // overwritten.
    const Json value = derived ? *derived : Description::Of(view);
    if (value.is_array()) {
      derived = value[IndexBelow(value.size(), name)];
    } else if (!value.is_object()) {
      Fail("{} has no '{}'", value.is_null() ? "an empty reference" : "a plain value", name);
    } else if (const Json* key = Named(value.get_ref<const Json::object_t&>(), name)) {
      derived = *key;
    } else {
      std::vector<std::string> valid;
      for (const auto& member : Members()) valid.push_back(member.first);
      Fail("there is no field '{}'; the valid ones are {}", name, fmt::join(valid, ", "));
    }
    // Nothing live stands behind a derived value; with an empty view, ObjectAt cannot mistake the
    // previous object for it.
    view = {};
  }

  std::vector<std::pair<std::string, Field>> Members() const {
    const FieldView fields = std::holds_alternative<FieldView::Record>(view.value) ? view : Description::FieldsOf(view);
    const auto* record = std::get_if<FieldView::Record>(&fields.value);
    return record ? record->members : decltype(record->members){};
  }

  // Returns false only when no member has the name, leaving Follow to try the rest; a bad index
  // into a list throws at once.
  bool FollowField(std::string_view name) {
    const auto members = Members();
    if (const auto* list = std::get_if<FieldView::List>(&view.value)) {
      field = list->items[IndexBelow(list->items.size(), name)];
    } else if (const Field* member = Named(members, name)) {
      field = *member;
    } else {
      return false;
    }
    // Must run before the view is replaced, while it still shows the entity that owns the field.
    // Steps inside a nested record leave the holder as it is.
    if (const auto* entity = std::get_if<Entity*>(&view.value)) holder = dynamic_cast<Component*>(*entity);
    // A text reads as in its description, also when it comes from a term.
    const auto* text = field->name == "text" ? dynamic_cast<Text*>(holder) : nullptr;
    // For a text only the view changes; `field` still leads to the stored string, which is what
    // Set writes.
    view = text ? FieldView{text->PlainText()} : Description::ViewOf(*field);
    return true;
  }

  // Takes the type's name exactly, unlike the lookup of fields. An unknown type returns false so
  // that description keys get their turn, while a known type that the object lacks throws.
  bool FollowComponent(std::string_view name) {
    const Object* object = Description::ObjectOf(view);
    const auto type = Types::Get().components.find(name);
    if (!object || type == Types::Get().components.end()) return false;
    for (const auto& component : object->Components()) {
      if (!type->second.test(*component)) continue;
      view = {component.get()};
      return true;
    }
    Fail("{} has no {}", object->Label(), name);
  }
};

}  // namespace

Json Inspector::Get(std::string_view ref) {
  const Cursor cursor(ref);
  return cursor.derived ? *cursor.derived : Description::Of(cursor.view);
}

Json Inspector::All(std::string_view type) {
  Json all = Json::array();
  if (Named(Types::Get().globals, type)) {
    all.push_back(Get(type));
    return all;
  }
  for (Component* component : ComponentsOf(type, Inactive::Skip)) {
    all.push_back(Description::Of({component}));
  }
  return all;
}

void Inspector::Set(std::string_view ref, const Json& value) {
  const Cursor cursor(ref);
  if (!cursor.field || !Description::IsPlain(cursor.view)) Fail("{} is not a plain field", ref);
  const auto write = [&](const Json& json) {
    cursor.field->type->read(cursor.field->address, Description::ToNode(json), nullptr);
  };
  // Taken from the field itself and not from the cursor's view, which for a text holds the plain
  // wording instead of the stored value.
  const Json before = Description::Plain(Description::ViewOf(*cursor.field));
  try {
    write(value);
  } catch (const ContentError&) {
    // A read that fails may have got halfway.
    write(before);
    throw;
  }
  // Lets the hooks catch up, in case the field was `enabled`.
  if (cursor.holder) cursor.holder->SetEnabled(cursor.holder->IsEnabled());
}

Object& Inspector::ObjectAt(std::string_view ref) {
  Object* object = Description::ObjectOf(Cursor(ref).view);
  if (!object) Fail("{} is not an object in the scene", ref);
  return *object;
}
