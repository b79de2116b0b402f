#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/math.h"

// For writing content from code. A new node takes its parent's place, so an error in it points at the
// line that asked for it. Adding to a node ends the references to its other entries.
namespace NodeWriting {

inline Node& Entry(Node& map, std::string_view key) { return map.Ensure(key, Node::Kind::Map); }

inline Node& Append(Node& list) {
  list.kind = Node::Kind::List;
  return list.items.emplace_back(Node{.place = list.place});
}

template <class Plain>
void Write(Node& node, const Plain& value) {
  node.kind = Node::Kind::Scalar;
  node.text = fmt::format("{}", value);
}

template <class Item>
void Write(Node& node, const std::vector<Item>& items) {
  node.kind = Node::Kind::List;
  node.items.clear();
  for (const Item& item : items) Write(Append(node), item);
}

inline void Write(Node& node, Vec2 value) { Write(node, std::vector{value.x, value.y}); }
inline void Write(Node& node, Cell value) { Write(node, std::vector{value.x, value.y}); }

template <class Value>
void Put(Node& map, std::string_view key, const Value& value) {
  Write(map.Ensure(key, Node::Kind::Null), value);
}

inline Node& AddChild(Node& object, std::string_view name) {
  Node& child = Append(object.Ensure("children", Node::Kind::List));
  Put(child, "name", name);
  return child;
}

inline Node& Child(Node& object, std::string_view name) {
  auto& children = object.Ensure("children", Node::Kind::List).items;
  const auto found = std::ranges::find_if(children, [&](const Node& child) { return child.At("name").text == name; });
  if (found == children.end()) object.Fail(fmt::format("there is no '{}' to fill in", name));
  return *found;
}

}  // namespace NodeWriting
