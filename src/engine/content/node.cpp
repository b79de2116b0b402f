/*
 * Turns YAML text into a tree of Nodes with yaml-cpp and gives checked access to it. Node::Parse
 * loads the text and Convert copies it recursively, noting the line of each piece, so nothing of
 * the library's own tree is kept. Errors in the syntax, in the structure and in later access all
 * become a ContentError that starts with the place.
 */
#include "engine/content/node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

namespace {

// Places are copied freely and outlive their documents, so file names are kept for good.
std::string_view Intern(const std::string& file) {
  // Elements of a std::set never move, so the views handed out stay valid. The mutex is needed
  // because Documents::ParseAhead parses on several threads.
  static std::set<std::string> files;
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  return *files.insert(file).first;
}

// A source that is no scalar, sequence or map leaves the node Null.
Node Convert(const YAML::Node& source, const Place& place) {
  // yaml-cpp counts lines from 0, places from 1.
  const auto placeOf = [&](const YAML::Node& inner) { return Place{place.file, inner.Mark().line + 1}; };
  Node node;
  node.place = place;
  node.items.reserve(source.size());
  if (source.IsScalar()) {
    node.kind = Node::Kind::Scalar;
    node.text = source.Scalar();
  } else if (source.IsSequence()) {
    node.kind = Node::Kind::List;
    for (const YAML::Node& item : source) node.items.push_back(Convert(item, placeOf(item)));
  } else if (source.IsMap()) {
    node.kind = Node::Kind::Map;
    for (const auto& entry : source) {
      // An entry is placed at its key, so an error points there even when the value starts on a
      // later line.
      Node value = Convert(entry.second, placeOf(entry.first));
      value.key = entry.first.Scalar();
      if (node.Find(value.key)) value.Fail(fmt::format("'{}' is given twice", value.key));
      node.items.push_back(std::move(value));
    }
  }
  return node;
}

}  // namespace

std::string Place::ToString() const { return line > 0 ? fmt::format("{}:{}", file, line) : std::string(file); }

ContentError::ContentError(const Place& place, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", place.ToString(), reason)) {}

Node Node::Parse(const std::string& yaml, const std::string& file) {
  try {
    return Convert(YAML::Load(yaml), {Intern(file), 1});
  } catch (const YAML::Exception& error) {
    // The file name need not be interned here, as the exception formats the place into its message
    // at once. An error without a position has line -1, which becomes 0 and shows the file alone.
    // A ContentError from Convert passes this handler untouched.
    throw ContentError({file, error.mark.line + 1}, error.msg);
  }
}

const std::string& Node::Text() const {
  if (kind != Kind::Scalar) Fail("expected a single value");
  return text;
}

const std::vector<Node>& Node::List() const {
  if (kind != Kind::List && !IsNull()) Fail("expected a list");
  return items;
}

const std::vector<Node>& Node::Map() const {
  if (kind != Kind::Map && !IsNull()) Fail("expected a map");
  return items;
}

// Throws on a scalar or a list. The pointer leads into `items` and is good only until that vector
// changes.
const Node* Node::Find(std::string_view name) const {
  const auto entry = std::ranges::find(Map(), name, &Node::key);
  return entry == items.end() ? nullptr : &*entry;
}

Node* Node::Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }

const Node& Node::At(std::string_view name) const {
  const Node* entry = Find(name);
  if (!entry) Fail(fmt::format("'{}' is missing", name));
  return *entry;
}

Node& Node::Ensure(std::string_view name, Kind newKind) {
  Node* entry = Find(name);
  // Find has refused scalars and lists by now, so this can only turn a null node into a map.
  kind = Kind::Map;
  // A new entry has no line of its own and takes the map's. Adding it may move the other entries,
  // so earlier pointers to them are lost.
  if (!entry) entry = &items.emplace_back(Node{Kind::Null, std::string(name), {}, {}, place});
  // An entry that already has a value keeps its kind, even when another was asked for.
  if (entry->IsNull()) entry->kind = newKind;
  return *entry;
}

// A name that is absent is no error.
void Node::Erase(std::string_view name) {
  std::erase_if(items, [name](const Node& entry) { return entry.key == name; });
}

void Node::Fail(std::string_view reason) const { throw ContentError(place, reason); }

void Node::FailUnknown(std::string_view what, std::string_view name, const std::vector<std::string_view>& valid) const {
  Fail(fmt::format("unknown {} '{}'; the valid ones are {}", what, name, fmt::join(valid, ", ")));
}
