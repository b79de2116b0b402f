#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/node.h"

// The files under assets/, by resource path. A YAML file is one document named after the file, or a
// list of documents that each have a `name`. Each file is parsed once.
namespace Documents {

// The document with every `use` in it resolved, or null.
const Node* Find(const std::string& path);
// The resource paths of the documents in a folder and below it: by file name, then as written.
std::vector<std::string> List(const std::string& folder);
// The documents of one file ("Data/Rarity/Rarities.yaml").
std::vector<std::string> ListIn(const std::string& file);

// Lays each object of the node over the document that it names with `use`. Maps merge, other values
// replace. A child merges with the inherited child of its name, which may be a path ("Panel/Title");
// any other child is added. `remove: [Button, Icon]` drops inherited components and children.
Node Resolve(const Node& node);

// The files in a folder and below it, sorted, as paths under assets/ with their extension.
std::vector<std::string> Files(const std::string& folder, const std::string& extension);
std::optional<std::string> ReadFile(const std::string& file);

// Has other threads parse every file, so that no scene load waits for that. What a lookup gives is the same.
void ParseAhead();

// Stands in for a file during this run. Call it before anything reads that folder.
void Provide(const std::string& file, std::string text);

}  // namespace Documents
