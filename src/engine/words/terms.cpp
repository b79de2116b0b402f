#include "engine/words/terms.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <vector>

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

// A sentence this long, told under two terms, is a copy that overwrote what one of them said.
constexpr size_t kSentenceWords = 8;

// Takes the marks that end a sentence off the word, and says whether there were any.
bool TakeSentenceEnd(std::string& word) {
  constexpr std::string_view kEllipsis = "…";
  const size_t size = word.size();
  for (;;) {
    if (word.ends_with(kEllipsis)) {
      word.resize(word.size() - kEllipsis.size());
    } else if (word.ends_with('.') || word.ends_with('!') || word.ends_with('?')) {
      word.pop_back();
    } else {
      return word.size() != size;
    }
  }
}

// The sentences of kSentenceWords words or more, without their end marks, so that a copy ended otherwise still matches.
std::vector<std::string> LongSentences(std::string_view text) {
  std::vector<std::string> sentences;
  std::istringstream words{std::string(text)};
  std::string sentence, word;
  size_t count = 0;
  const auto end = [&] {
    if (count >= kSentenceWords) sentences.push_back(sentence);
    sentence.clear();
    count = 0;
  };
  while (words >> word) {
    const bool ends = TakeSentenceEnd(word);
    if (count++ > 0) sentence += ' ';
    sentence += word;
    if (ends) end();
  }
  end();
  return sentences;
}

void RequireSentencesToldOnce(const Terms& terms, Findings& findings) {
  for (size_t language = 0; language < kLanguages.size(); ++language) {
    std::map<std::string, std::string_view> tellers;
    for (const auto& [name, term] : terms) {
      for (const std::string& sentence : LongSentences(term.texts[language])) {
        const auto [first, isNew] = tellers.emplace(sentence, name);
        if (isNew || first->second == name) continue;
        findings.Add(term.place, fmt::format("'{}' tells what '{}' tells: \"{}\"", name, first->second, sentence));
      }
    }
  }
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

void CheckTerms(Findings& findings) { RequireSentencesToldOnce(ReadTerms(findings), findings); }
