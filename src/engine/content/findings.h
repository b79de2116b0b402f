#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/content/node.h"

// What check-content has found wrong. A fault in a template counts once, however often it is used.
class Findings {
 public:
  void Add(const Place& place, std::string_view reason) { Add(ContentError(place, reason)); }
  void Add(const std::exception& error) { lines_.insert(error.what()); }
  void Require(bool holds, const Place& place, std::string_view reason) {
    if (!holds) Add(place, reason);
  }

  const std::set<std::string>& Lines() const { return lines_; }

 private:
  std::set<std::string> lines_;
};
