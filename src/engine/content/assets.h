#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/object.h"

// Templates and data assets by resource path. Each is built on first use and kept for the run.
// One that is absent gives nothing; one that is malformed throws a ContentError.
namespace Assets {

Ref<Object> Template(const std::string& path);

// The template's own component of that type.
template <class T>
Ref<T> Template(const std::string& path) {
  const Ref<Object> object = Template(path);
  return object ? object->Get<T>() : nullptr;
}

// The same, for one that the game cannot do without: throws when it is absent.
template <class T>
const T& Required(const std::string& path) {
  if (const Ref<T> found = Template<T>(path)) return *found;
  throw std::runtime_error("there is no template '" + path + "'");
}

const Asset* Find(const std::string& path);

template <class T>
const T* Load(const std::string& path) {
  return dynamic_cast<const T*>(Find(path));
}

// Everything in a folder and below it, in the same order on every machine.
std::vector<Ref<Object>> Templates(const std::string& folder);
std::vector<const Asset*> FindAll(const std::string& folder);

template <class T>
std::vector<const T*> LoadAll(const std::string& folder) {
  std::vector<const T*> all;
  for (const Asset* asset : FindAll(folder)) {
    if (const T* match = dynamic_cast<const T*>(asset)) all.push_back(match);
  }
  return all;
}

}  // namespace Assets
