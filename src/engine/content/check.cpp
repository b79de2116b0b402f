/*
 * Walks the YAML files of four folders, loads what they define and gathers the problems as
 * findings. Exceptions become findings too, so one fault does not end the run.
 */
#include "engine/content/check.h"

#include <fmt/core.h>

#include "engine/content/assets.h"
#include "engine/content/documents.h"
#include "engine/content/types.h"

namespace {

template <class Step>
void Attempt(Findings& findings, Step step) {
  try {
    step();
  } catch (const std::exception& error) {
    findings.Add(error);
  }
}

void CheckDocument(const std::string& path, Findings& findings) {
  // Scenes and prefabs are object trees, whose components are checked one by one, inactive ones
  // included; other documents are single assets.
  if (!path.starts_with("Scenes/") && !path.starts_with("Prefabs/")) return Assets::Find(path)->Check(findings);
  for (const auto& component : Assets::Template(path)->GetAllInChildren<Component>(Inactive::Include)) {
    Attempt(findings, [&] { component->Check(findings); });
  }
}

}  // namespace

Findings CheckContent() {
  Findings findings;
  std::set<std::string> seen;
  for (const char* folder : {"Art", "Data", "Prefabs", "Scenes"}) {
    for (const std::string& file : Documents::Files(folder, ".yaml")) {
      Attempt(findings, [&] {
        for (const std::string& path : Documents::ListIn(file)) {
          findings.Require(seen.insert(path).second, {file}, fmt::format("'{}' is defined twice", path));
          // This inner Attempt lets the file's remaining documents be checked after one fails; the
          // outer one catches a file that cannot be listed.
          Attempt(findings, [&] { CheckDocument(path, findings); });
        }
      });
    }
  }
  for (const Types::Rule rule : Types::Get().rules) Attempt(findings, [&] { rule(findings); });
  return findings;
}
