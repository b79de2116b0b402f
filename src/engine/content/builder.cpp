/*
 * Turns a document node into an object tree in two passes. Make expands each node, applies its
 * entries and recurses into children, while components are attached with their fields still
 * unread. Build then reads those fields from unbound_, once the whole tree stands.
 */
#include "engine/content/builder.h"

#include <deque>

#include "engine/content/types.h"

namespace {

// Makes every object and component first and binds fields afterwards, so a field may name any of them.
class Builder {
 public:
  std::unique_ptr<Object> Build(const Node& node) {
    auto root = Make(node);
    for (const auto& [component, fields] : unbound_) FieldList::Of(*component).Read(*fields, &component->Owner());
    return root;
  }

 private:
  std::unique_ptr<Object> Make(const Node& written) {
    auto object = std::make_unique<Object>();
    for (const Node& entry : Expand(written).Map()) Apply(entry, *object);
    return object;
  }

  // Applies one expander at a time and starts over on the result, until no expander's key is left.
  // A node without such keys is returned as it is, uncopied.
  const Node& Expand(const Node& node) {
    for (const auto& [key, expander] : types_.expanders) {
      if (const Node* settings = node.Find(key)) {
        Node& expanded = expanded_.emplace_back(node);
        // The key has to go before the recursion, or it would match again forever. The settings
        // belong to the node that was copied, so they stay readable.
        expanded.Erase(key);
        expander(expanded, *settings);
        return Expand(expanded);
      }
    }
    return node;
  }

  void Apply(const Node& entry, Object& object) {
    if (entry.key == "name") {
      object.name = entry.Text();
    } else if (entry.key == "tag") {
      object.tag = entry.Text();
    } else if (entry.key == "active") {
      object.SetActive(ReadValue<bool>(entry));
    } else if (entry.key == "position") {
      FieldTypes::Read(object.localPosition, entry);
    } else if (entry.key == "angle") {
      object.localAngles.z = ReadValue<float>(entry);
    } else if (entry.key == "scale" && entry.kind == Node::Kind::Scalar) {
      // A scale may be a single number or a written-out vector, so the node's kind decides how it
      // is read.
      object.localScale = Vec3(ReadValue<float>(entry));
    } else if (entry.key == "scale") {
      FieldTypes::Read(object.localScale, entry);
    } else if (entry.key == "children") {
      for (const Node& child : entry.List()) object.Adopt(Make(child));
    } else {
      unbound_.emplace_back(&object.Attach(FactoryFor(entry), entry.place), &entry);
    }
  }

  Component::Factory FactoryFor(const Node& entry) const {
    const auto type = types_.components.find(entry.key);
    // A registered type without a factory is treated like an unknown one.
    if (type != types_.components.end() && type->second.make) return type->second.make;
    // There are hundreds of components; those that begin alike are the useful ones to list.
    std::vector<std::string_view> valid{"name",     "use",   "remove", "tag",     "active",
                                        "position", "angle", "scale",  "children"};
    // For a key such as 'Sprit', the names beginning with 'Sp' are listed.
    for (const auto& [name, other] : types_.components) {
      if (other.make && name.starts_with(entry.key.substr(0, 2))) valid.push_back(name);
    }
    valid.emplace_back("and other component types");
    entry.FailUnknown("component", entry.key, valid);
  }

  const Types& types_ = Types::Get();
  std::vector<std::pair<Component*, const Node*>> unbound_;
  // A deque, since unbound_ points at entries inside these nodes and they must not move as more
  // are added.
  std::deque<Node> expanded_;
};

}  // namespace

std::unique_ptr<Object> BuildObject(const Node& node) { return Builder().Build(node); }
