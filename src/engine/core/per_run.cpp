#include "engine/core/per_run.h"

#include <vector>

namespace {

std::vector<void (*)()> releases;

}  // namespace

void Run::AtEnd(void (*release)()) { releases.push_back(release); }

void Run::End() {
  // A destructor may touch, and so remake, state that is already gone: go on until nothing is left.
  while (!releases.empty()) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}
