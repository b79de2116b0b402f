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
    if (const std::string& text = found->second.texts[PerRun<Speech>().language]; !text.empty()) return text;
  }
  if (!term.empty() && glossary.missed.emplace(term).second) Log::Warning("The term '{}' is missing", term);
  return std::string(term);
}

std::string Words::Fill(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  const char* const end = pattern.data() + pattern.size();
  for (const char* next = pattern.data(); next != end; ++next) {
    if (*next == '{') {
      size_t index = 0;
      const auto [stop, error] = std::from_chars(next + 1, end, index);
      if (error == std::errc() && stop != end && *stop == '}' && index < values.size()) {
        text += values[index];
        next = stop;
        continue;
      }
    }
    text += *next;
  }
  return text;
}
