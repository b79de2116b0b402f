#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

// The exceptions that the loop has caught. A player's game goes on after one; a test fails.
namespace Errors {

// Logs and records one. `culprit` may be null.
void Report(const Entity* culprit, std::string_view what);
const std::vector<std::string>& Caught();
// Empties the record and returns what it held.
std::vector<std::string> Take();

}  // namespace Errors

// Runs one callback of game code, so that its failure is its own.
template <class Callback>
void Guarded(const Entity* owner, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Errors::Report(owner, error.what());
  }
}
