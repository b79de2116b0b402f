/*
 * Looks up a term's text in the current language and fills numbered placeholders with values. The
 * language index and the glossary are kept apart, so SetLanguage just changes which text the next
 * Translate picks from the same terms. Fill works on any pattern and leaves it to Placeholder to
 * recognise each slot.
 */
#include "engine/words/words.h"

#include <charconv>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/words/terms.h"

namespace {

struct Speech {
  size_t language = 0;
};

struct Glossary {
  Glossary() {
    Findings findings;
    terms = ReadTerms(findings);
    for (const std::string& line : findings.Lines()) Log::Warning("{}", line);
  }

  Terms terms;
  // Shared by the languages, so a term missing in both is logged once.
  std::set<std::string> missed;
};

std::optional<size_t> IndexOf(std::string_view language) {
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (language == kLanguages[i].code || language == kLanguages[i].english) return i;
  }
  return std::nullopt;
}

}  // namespace

std::string Words::Language() { return std::string(kLanguages[PerRun<Speech>().language].code); }
bool Words::HasLanguage(std::string_view language) { return IndexOf(language).has_value(); }

void Words::SetLanguage(std::string_view language) {
  if (const auto index = IndexOf(language)) PerRun<Speech>().language = *index;
}

bool Words::Has(std::string_view term) { return PerRun<Glossary>().terms.contains(term); }

std::string Words::Translate(std::string_view term) {
  auto& glossary = PerRun<Glossary>();
  if (const auto found = glossary.terms.find(term); found != glossary.terms.end()) {
    // An empty text counts as missing: the term itself is returned, not the English text.
    if (const std::string& text = found->second.texts[PerRun<Speech>().language]; !text.empty()) return text;
  }
  if (!term.empty() && glossary.missed.emplace(term).second) Log::Warning("The term '{}' is missing", term);
  return std::string(term);
}

std::string Words::Fill(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  while (!pattern.empty()) {
    if (const auto placeholder = Placeholder(pattern); placeholder && placeholder->first < values.size()) {
      // Values go straight to the output and are not scanned again, so a "{1}" inside a value
      // stays as written.
      text += values[placeholder->first];
      pattern.remove_prefix(placeholder->second);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::optional<std::pair<size_t, size_t>> Words::Placeholder(std::string_view text) {
  if (!text.starts_with('{')) return std::nullopt;
  const char* const end = text.data() + text.size();
  size_t number = 0;
  const auto [stop, error] = std::from_chars(text.data() + 1, end, number);
  // "{12}" gives 12 and length 4, while "{}", "{-1}" and "{1" give nothing.
  if (error != std::errc() || stop == end || *stop != '}') return std::nullopt;
  return std::pair(number, static_cast<size_t>(stop + 1 - text.data()));
}
