#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A line of a content file.
struct Place {
  std::string_view file;
  int line = 0;

  // "Scenes/HomeScene.yaml:12"
  std::string ToString() const;
};

// Content that cannot be used, with the file, the line and the reason.
class ContentError : public std::runtime_error {
 public:
  ContentError(const Place& place, std::string_view reason);
};

// A piece of parsed YAML that remembers where it was written. Each accessor throws a ContentError
// when the node is not what the caller asks for.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  // `file` only names the text in errors.
  static Node Parse(const std::string& yaml, const std::string& file);

  bool IsNull() const { return kind == Kind::Null; }
  const std::string& Text() const;
  // A null node counts as an empty list or map.
  const std::vector<Node>& List() const;
  const std::vector<Node>& Map() const;

  // A map's entry: null when absent; an error when absent; made when absent.
  const Node* Find(std::string_view name) const;
  Node* Find(std::string_view name);
  const Node& At(std::string_view name) const;
  Node& Ensure(std::string_view name, Kind newKind);
  void Erase(std::string_view name);

  [[noreturn]] void Fail(std::string_view reason) const;
  // "unknown <what> '<name>'; the valid ones are ..."
  [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                const std::vector<std::string_view>& valid) const;

  Kind kind = Kind::Null;
  // Set on the entries of a map.
  std::string key;
  std::string text;
  std::vector<Node> items;
  Place place;
};
