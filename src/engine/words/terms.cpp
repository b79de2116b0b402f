#include "engine/words/terms.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/content/documents.h"
#include "engine/core/utf8.h"
#include "engine/words/words.h"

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

// Small letters for the Latin capitals of Latin-1 and Latin Extended-A, and for Vietnamese's; any other character as
// it is.
char32_t Small(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7)) return c + 0x20;
  // In these runs each capital comes just before its small letter: Ă ă, Đ đ, Ơ ơ, Ư ư, Ấ ấ...
  const auto capitalIn = [c](char32_t first, char32_t last) { return c >= first && c <= last && (c - first) % 2 == 0; };
  if (capitalIn(0x100, 0x12f) || capitalIn(0x132, 0x137) || capitalIn(0x139, 0x148) || capitalIn(0x14a, 0x177) ||
      capitalIn(0x179, 0x17e) || c == 0x1a0 || c == 0x1af || capitalIn(0x1e00, 0x1e95) || capitalIn(0x1ea0, 0x1eff))
    return c + 1;
  return c == 0x178 ? 0xff : c;
}

// Punctuation and symbols, which a copy may change without changing what it tells.
bool IsMark(char32_t c) {
  if (c < 0x80) return !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
  return c <= 0xbf || c == 0xd7 || c == 0xf7 || (c >= 0x2000 && c <= 0x2bff) || (c >= 0x3000 && c <= 0x303f);
}

std::set<size_t> Placeholders(std::string_view text) {
  std::set<size_t> numbers;
  for (; !text.empty(); text.remove_prefix(1)) {
    if (const auto placeholder = Words::Placeholder(text)) numbers.insert(placeholder->first);
  }
  return numbers;
}

// A word as the check compares it: its letters in small case, its digits and placeholders, and no marks.
std::u32string Bare(std::string_view word) {
  std::u32string bare;
  while (!word.empty()) {
    if (const auto placeholder = Words::Placeholder(word)) {
      for (const char c : fmt::format("{{{}}}", placeholder->first)) bare += c;
      word.remove_prefix(placeholder->second);
    } else if (const char32_t c = TakeCharacter(word); !IsMark(c)) {
      bare += Small(c);
    }
  }
  return bare;
}

bool EndsSentence(std::string_view word) {
  constexpr std::string_view kClosers[] = {"\"", "'", ")", "]", "”", "’", "»"};
  for (bool closed = true; closed;) {
    closed = false;
    for (const std::string_view closer : kClosers) {
      if (word.ends_with(closer)) {
        word.remove_suffix(closer.size());
        closed = true;
      }
    }
  }
  return word.ends_with('.') || word.ends_with('!') || word.ends_with('?') || word.ends_with("…");
}

// A stretch of a text, as written with its spaces made plain, and as compared.
struct Telling {
  std::string written;
  std::u32string bare;
  size_t words = 0;

  void Add(std::string_view word) {
    if (!written.empty()) written += ' ';
    written += word;
    if (const std::u32string bareWord = Bare(word); !bareWord.empty()) {
      if (words++ > 0) bare += U' ';
      bare += bareWord;
    }
  }
};

struct Told {
  Telling whole;
  std::vector<Telling> sentences;
};

Told Tell(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  Told told;
  Telling sentence;
  for (size_t start = text.find_first_not_of(kSpace); start != text.npos;) {
    const size_t end = std::min(text.find_first_of(kSpace, start), text.size());
    const std::string_view word = text.substr(start, end - start);
    told.whole.Add(word);
    sentence.Add(word);
    if (EndsSentence(word)) told.sentences.push_back(std::exchange(sentence, {}));
    start = text.find_first_not_of(kSpace, end);
  }
  told.sentences.push_back(std::move(sentence));
  return told;
}

// A sentence this long, told under two terms, is a copy that overwrote what one of them said.
constexpr size_t kSentenceWords = 8;
// So is a whole text this long; a shorter one, such as "North it is.", may well be said twice.
constexpr size_t kWholeWords = 4;

using Entry = Terms::value_type;

// What two terms both tell, as the first of them writes it, and in which languages.
struct Copy {
  std::string told;
  std::vector<std::string_view> languages;
};

void RequireTextsToldOnce(const Terms& terms, Findings& findings) {
  // In the order written, so that the first of two terms named is the one a reader of the files meets first.
  std::vector<const Entry*> inOrder;
  for (const Entry& entry : terms) inOrder.push_back(&entry);
  std::ranges::sort(inOrder, {}, [](const Entry* entry) {
    return std::tuple(entry->second.place.file, entry->second.place.line, std::string_view(entry->first));
  });
  std::map<std::pair<const Entry*, const Entry*>, Copy> copies;
  for (size_t language = 0; language < kLanguages.size(); ++language) {
    // Each whole text and each sentence as compared, with the terms that tell it and how each writes it.
    std::map<std::u32string, std::vector<std::pair<const Entry*, std::string>>> wholes, sentences;
    const auto tell = [&](auto& tellers, const Telling& telling, const Entry* term) {
      auto& told = tellers[telling.bare];
      if (std::ranges::find(told, term, &std::pair<const Entry*, std::string>::first) != told.end()) return;
      for (const auto& [earlier, written] : told) {
        Copy& copy = copies[{earlier, term}];
        if (copy.told.empty()) copy.told = written;
        if (copy.languages.empty() || copy.languages.back() != kLanguages[language].english)
          copy.languages.push_back(kLanguages[language].english);
      }
      told.emplace_back(term, telling.written);
    };
    for (const Entry* term : inOrder) {
      const Told told = Tell(term->second.texts[language]);
      if (told.whole.words >= kWholeWords) tell(wholes, told.whole, term);
      for (const Telling& sentence : told.sentences) {
        if (sentence.words >= kSentenceWords) tell(sentences, sentence, term);
      }
    }
  }
  const auto named = [](const Entry* term) {
    return fmt::format("'{}' ({})", term->first, term->second.place.ToString());
  };
  for (const auto& [pair, copy] : copies) {
    findings.Add(std::runtime_error(fmt::format("{} and {} tell the same in {}: \"{}\"", named(pair.first),
                                                named(pair.second), fmt::join(copy.languages, " and "), copy.told)));
  }
}

std::string Listed(const std::set<size_t>& placeholders) {
  if (placeholders.empty()) return "no placeholder";
  std::vector<std::string> listed;
  for (const size_t number : placeholders) listed.push_back(fmt::format("{{{}}}", number));
  return fmt::format("{}", fmt::join(listed, " "));
}

// A translation that drops or renumbers a placeholder shows a wrong value, or none.
void RequireSamePlaceholders(const Terms& terms, Findings& findings) {
  for (const auto& [name, term] : terms) {
    const std::set<size_t> own = Placeholders(term.texts[0]);
    for (size_t language = 1; language < kLanguages.size(); ++language) {
      if (term.texts[0].empty() || term.texts[language].empty()) continue;
      const std::set<size_t> translated = Placeholders(term.texts[language]);
      findings.Require(translated == own, term.place,
                       fmt::format("'{}' has {} in {} but {} in {}", name, Listed(own), kLanguages[0].english,
                                   Listed(translated), kLanguages[language].english));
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

void CheckTerms(Findings& findings) {
  const Terms terms = ReadTerms(findings);
  RequireTextsToldOnce(terms, findings);
  RequireSamePlaceholders(terms, findings);
}
