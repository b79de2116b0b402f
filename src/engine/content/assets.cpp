/*
 * Builds templates and data assets from their documents on first request, through one per-run
 * Cache for each kind. Building one may request others, so Get can be entered again before it
 * returns.
 */
#include "engine/content/assets.h"

#include <set>

#include "engine/content/builder.h"
#include "engine/content/documents.h"
#include "engine/content/types.h"
#include "engine/core/per_run.h"

namespace {

template <class T>
class Cache {
 public:
  template <class Build>
  T* Get(const std::string& path, Build build) {
    if (const auto known = built_.find(path); known != built_.end()) return known->second.get();
    const Node* node = Documents::Find(path);
    if (!node) return nullptr;
    // If A needs B and B needs A, the second request for A finds it still in building_ and fails
    // here instead of recursing without end.
    if (!building_.insert(path).second) node->Fail("it refers back to itself");
    try {
      // The right side is evaluated first, so a build that throws leaves no empty entry to be
      // mistaken for a known one.
      built_[path] = build(*node);
    } catch (const ContentError&) {
      // Left in the set, the path would be reported as circular on the next request, hiding the
      // real error.
      building_.erase(path);
      throw;
    }
    building_.erase(path);
    return built_[path].get();
  }

 private:
  std::map<std::string, std::unique_ptr<T>> built_;
  std::set<std::string> building_;
};

std::unique_ptr<Asset> BuildAsset(const std::string& path, const Node& node) {
  if (node.items.size() != 2) node.Fail("an asset has a name and one type");
  // The name may come first or second; the other item is the body, whose key is the type.
  const Node& body = node.items[node.items[0].key == "name" ? 1 : 0];
  const auto& types = Types::Get().assets;
  const auto type = types.find(body.key);
  if (type == types.end()) {
    std::vector<std::string_view> valid;
    for (const auto& [name, factory] : types) valid.push_back(name);
    body.FailUnknown("asset type", body.key, valid);
  }
  std::unique_ptr<Asset> asset = type->second();
  asset->SetOrigin(path, node.place);
  FieldList::Of(*asset).Read(body, nullptr);
  asset->OnLoad();
  return asset;
}

}  // namespace

Ref<Object> Assets::Template(const std::string& path) { return PerRun<Cache<Object>>().Get(path, BuildObject); }

const Asset* Assets::Find(const std::string& path) {
  return PerRun<Cache<Asset>>().Get(path, [&](const Node& node) { return BuildAsset(path, node); });
}

std::vector<Ref<Object>> Assets::Templates(const std::string& folder) {
  std::vector<Ref<Object>> all;
  for (const std::string& path : Documents::List(folder)) all.push_back(Template(path));
  return all;
}

std::vector<const Asset*> Assets::FindAll(const std::string& folder) {
  std::vector<const Asset*> all;
  for (const std::string& path : Documents::List(folder)) all.push_back(Find(path));
  return all;
}
