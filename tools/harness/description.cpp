/*
 * Turns the game's fields into JSON for a reader, and JSON into the nodes that content is read
 * from. A FieldView says what kind of value a field holds; Of describes an object, component or
 * asset in full, while Plain writes values and reduces an asset to its path. The fields inside a
 * description go through Plain, so describing one thing does not wander on to the objects it
 * refers to.
 */
#include "harness/description.h"

#include <nlohmann/json.hpp>

#include "engine/content/asset.h"
#include "engine/core/app.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "harness/sight.h"

namespace Description {
namespace {

// Joins several lambdas into one visitor, so that std::visit can pick one by the type held.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// By way of its shortest decimal form, so that 0.1f does not read as 0.10000000149.
Json Number(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }

Json Pair(float x, float y) { return Json::array({Number(x), Number(y)}); }

// Lists and records have their parts turned by `inner`; an entity is null and an asset its path.
Json Convert(const FieldView& view, Json (*inner)(const FieldView&)) {
  const auto list = [inner](const FieldView::List& value) {
    Json items = Json::array();
    for (const Field& item : value.items) items.push_back(inner(ViewOf(item)));
    return items;
  };
  const auto record = [inner](const FieldView::Record& value) {
    Json members = Json::object();
    for (const auto& [name, member] : value.members) members[name] = inner(ViewOf(member));
    return members;
  };
  // Where two overloads fit equally well, the one that is not generic wins, so the last lambda
  // gets only the types that the others leave. Without the float case, a float would bypass Number
  // and show its rounding.
  return std::visit(
      Overloaded{list, record, [](std::monostate) { return Json(); }, [](Entity*) { return Json(); },
                 [](const Asset* asset) { return asset ? Json(asset->Path()) : Json(); },
                 [](float value) { return Number(value); }, [](const auto& value) { return Json(value); }},
      view.value);
}

void AddPlainFields(Json& description, const FieldView& owner) {
  const FieldView fields = FieldsOf(owner);
  const auto* record = std::get_if<FieldView::Record>(&fields.value);
  if (!record) return;
  for (const auto& [name, field] : record->members) {
    const FieldView view = ViewOf(field);
    // Keys set earlier win, so a field called `position` cannot replace the computed one.
    if (IsPlain(view) && !description.contains(name)) description[name] = Plain(view);
  }
}

// What a widget shows. A key that the description has already stays as it is.
void AddWidget(Json& description, const Entity* entity) {
  if (const auto* text = dynamic_cast<const Text*>(entity)) {
    description.emplace("text", text->PlainText());
    description.emplace("taggedText", text->GetText());
  } else if (const auto* button = dynamic_cast<const Button*>(entity)) {
    description.emplace("interactable", button->interactable);
  } else if (const auto* image = dynamic_cast<const Image*>(entity)) {
    description.emplace("fill", Number(image->Fill()));
  }
}

Json OfEntity(const FieldView& view, const Object& object) {
  const auto center = Sight::CenterOf(object);
  // The centre is measured from the bottom of the screen but reported from the top: on a screen
  // 1280 high, 280 becomes 1000.
  Json description{{"shown", Sight::IsShown(object)},
                   {"position", Pair(object.Position().x, object.Position().y)},
                   {"screen", center ? Pair(center->x, Screen::Size().y - center->y) : Json()}};
  // The order settles which value a key gets: the entity's own widget comes first, then its
  // fields, then the widgets among the object's components. A button's description thus also
  // carries the words of a Text on the same object.
  AddWidget(description, std::get<Entity*>(view.value));
  AddPlainFields(description, view);
  for (const auto& component : object.Components()) AddWidget(description, component.get());
  description.emplace("object", object.Label());
  description.emplace("active", object.IsActive());
  return description;
}

}  // namespace

Json Of(const FieldView& view) {
  if (const Object* object = ObjectOf(view)) return OfEntity(view, *object);
  const auto* asset = std::get_if<const Asset*>(&view.value);
  // Null references end up here as well and come out as null.
  if (!asset || !*asset) return Convert(view, &Of);

  Json description = Json::object();
  AddPlainFields(description, view);
  description.emplace("name", (*asset)->Name());
  description.emplace("path", (*asset)->Path());
  return description;
}

bool IsPlain(const FieldView& view) {
  const auto plain = [](const Field& field) { return IsPlain(ViewOf(field)); };
  if (const auto* list = std::get_if<FieldView::List>(&view.value)) return std::ranges::all_of(list->items, plain);
  if (const auto* record = std::get_if<FieldView::Record>(&view.value)) {
    return std::ranges::all_of(record->members, plain, &std::pair<std::string, Field>::second);
  }
  // Even a null reference to an entity is not plain: the kind of value counts, not what it holds
  // at the moment.
  return !std::holds_alternative<Entity*>(view.value);
}

Json Plain(const FieldView& view) { return Convert(view, &Plain); }

Node ToNode(const Json& value) {
  Node node{.place = {"the value"}};
  if (value.is_structured()) {
    node.kind = value.is_array() ? Node::Kind::List : Node::Kind::Map;
    for (const auto& item : value.items()) {
      node.items.push_back(ToNode(item.value()));
      // For an array, items() gives the index as the key, which must not pass for a name.
      if (value.is_object()) node.items.back().key = item.key();
    }
  } else if (!value.is_null()) {
    node.kind = Node::Kind::Scalar;
    // dump() would put quotes around a string.
    node.text = value.is_string() ? value.get<std::string>() : value.dump();
    // JSON has one kind of number, so 5.0 is good for a whole one.
    if (value.is_number_float() && node.text.ends_with(".0")) node.text.resize(node.text.size() - 2);
  }
  return node;
}

FieldView ViewOf(const Field& field) { return field.type->view(field.address); }

FieldView FieldsOf(const FieldView& view) {
  if (const auto* entity = std::get_if<Entity*>(&view.value)) {
    // An entity that is an object rather than a component falls through to the empty view.
    if (auto* component = dynamic_cast<Component*>(*entity)) return FieldList::Of(*component).View();
  } else if (const auto* asset = std::get_if<const Asset*>(&view.value); asset && *asset) {
    // Assets are made mutable and only handed out as const.
    return FieldList::Of(const_cast<Asset&>(**asset)).View();
  }
  return {};
}

Object* ObjectOf(const FieldView& view) {
  const auto* entity = std::get_if<Entity*>(&view.value);
  if (!entity) return nullptr;
  const auto* component = dynamic_cast<Component*>(*entity);
  // A null entity fails both casts, so the result is null.
  return component ? &component->Owner() : dynamic_cast<Object*>(*entity);
}

}  // namespace Description
