// How a document is laid over the one that it uses.
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "engine/content/documents.h"

namespace {

// Only two maps are merged entry by entry. In all other cases the new value replaces the old one
// whole, so a key written without a value clears what was inherited. {a: 1, b: 2} under {b: 3}
// gives {a: 1, b: 3}.
void Merge(Node& base, const Node& over) {
  if (base.kind != Node::Kind::Map || over.kind != Node::Kind::Map) {
    base = over;
    return;
  }
  base.place = over.place;
  for (const Node& entry : over.items) Merge(base.Ensure(entry.key, Node::Kind::Null), entry);
}

bool IsNamed(const Node& object, std::string_view name) {
  const Node* own = object.Find("name");
  return own && own->text == name;
}

// `among` limits the search to the first children of this level only; further down all children
// count. For "Panel/Title" the first child named Panel decides, and Title is then sought among its
// children.
Node* FindChild(Node& object, std::string_view path, size_t among = SIZE_MAX) {
  Node* children = object.Find("children");
  const size_t slash = path.find('/');
  for (size_t i = 0; children && i < std::min(among, children->items.size()); ++i) {
    Node& child = children->items[i];
    if (!IsNamed(child, path.substr(0, slash))) continue;
    return slash == std::string_view::npos ? &child : FindChild(child, path.substr(slash + 1));
  }
  return nullptr;
}

// A component is a key of the object, so keys are tried first and the children's names after them.
// Only direct children are looked at, and all that share the name go.
void Remove(Node& object, const Node& name) {
  if (object.Find(name.Text())) return object.Erase(name.text);
  auto& children = object.Ensure("children", Node::Kind::List).items;
  if (std::erase_if(children, [&](const Node& child) { return IsNamed(child, name.text); }) == 0) {
    name.Fail(fmt::format("there is no '{}' to remove", name.text));
  }
}

void Overlay(Node& object, const Node& over);

void OverlayChildren(Node& object, const Node& children) {
  // Only inherited children can be overridden, so an object's own may share a name.
  const size_t inherited = object.Ensure("children", Node::Kind::List).items.size();
  for (const Node& child : children.List()) {
    const Node* name = child.Find("name");
    Node* existing = name ? FindChild(object, name->Text(), inherited) : nullptr;
    if (!existing) {
      if (name && name->text.find('/') != std::string::npos)
        name->Fail(fmt::format("there is no '{}' to override", name->text));
      object.Find("children")->items.push_back(Documents::Resolve(child));
      continue;
    }
    // Kept because the overlay brings the child's own `name`, which may be a path: after
    // "Panel/Title" the object must still be called Title.
    const Node ownName = existing->At("name");
    // A child with its own `use` takes the place of the inherited one whole; nothing of the old
    // child but its name remains.
    if (child.Find("use")) {
      *existing = Documents::Resolve(child);
    } else {
      Overlay(*existing, child);
    }
    *existing->Find("name") = ownName;
  }
}

void Overlay(Node& object, const Node& over) {
  object.kind = Node::Kind::Map;
  object.place = over.place;
  // Removals come before the entries, so an object can drop an inherited component and write one
  // of the same name from scratch.
  if (const Node* removals = over.Find("remove")) {
    for (const Node& name : removals->List()) Remove(object, name);
  }
  for (const Node& entry : over.Map()) {
    if (entry.key == "children") {
      OverlayChildren(object, entry);
    } else if (entry.key != "use" && entry.key != "remove") {
      Merge(object.Ensure(entry.key, Node::Kind::Null), entry);
    }
  }
}

}  // namespace

Node Documents::Resolve(const Node& node) {
  Node object;
  if (const Node* use = node.Find("use")) {
    const Node* used = Find(use->text);
    if (!used) use->Fail(fmt::format("there is no '{}' to use", use->text));
    // A copy, because the used document is shared through the cache and must not change. It is
    // already resolved, so a chain of uses needs no further work here.
    object = *used;
  }
  Overlay(object, node);
  object.items.shrink_to_fit();
  return object;
}
