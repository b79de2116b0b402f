#include "engine/words/terms.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/documents.h"

namespace {

Term ReadTerm(const Node& entry, Findings& findings) {
  Term term{.place = entry.place};
  for (const Node& text : entry.items) {
    const auto language = std::ranges::find(kLanguages, text.key, &LanguageName::code);
    if (language != kLanguages.end()) {
      term.texts[language - kLanguages.begin()] = text.text;
    } else {
      findings.Add(text.place, fmt::format("'{}' is no language; does a text with a comma lack its quotes?", text.key));
    }
  }
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (term.texts[i].empty())
      findings.Add(term.place, fmt::format("'{}' has no {}", entry.key, kLanguages[i].english));
  }
  return term;
}

}  // namespace

Terms ReadTerms(Findings& findings) {
  Terms terms;
  for (const std::string& file : Documents::Files("Text", ".yaml")) {
    try {
      const Node root = Node::Parse(Documents::ReadFile(file).value_or(""), file);
      for (const Node& entry : root.Map()) {
        const auto [first, isNew] = terms.emplace(entry.key, ReadTerm(entry, findings));
        if (isNew) continue;
        findings.Add(entry.place,
                     fmt::format("'{}' is already defined at {}", entry.key, first->second.place.ToString()));
      }
    } catch (const ContentError& error) {
      findings.Add(error);
    }
  }
  return terms;
}

void CheckTerms(Findings& findings) { ReadTerms(findings); }
