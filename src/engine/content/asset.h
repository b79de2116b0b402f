#pragma once

#include <string>
#include <string_view>

#include "engine/content/fields.h"

class Findings;

// Read-only content with a resource path: a table row, a body plan, a sprite. Assets live for the
// whole run, so they are held by plain `const T*`. One written in YAML names its class:
//   - {name: rarity-rare, RarityData: {rarity: RARE, color: "#45a8ff"}}
class Asset {
 public:
  virtual ~Asset() = default;

  const std::string& Path() const { return path_; }
  std::string_view Name() const { return std::string_view(path_).substr(path_.rfind('/') + 1); }
  const Place& Where() const { return place_; }
  void SetOrigin(std::string path, const Place& place) {
    path_ = std::move(path);
    place_ = place;
  }

  // Runs once its fields are read. It may throw a ContentError.
  virtual void OnLoad() {}
  // Reports what is wrong with the authored fields, for check-content.
  virtual void Check(Findings&) const {}

  // FIELDS overrides this.
  virtual void Describe(FieldList&) {}
  DESCRIBED_BASE(Asset)

 private:
  std::string path_;
  Place place_;
};
