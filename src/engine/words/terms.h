#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/findings.h"

struct LanguageName {
  std::string_view code;
  std::string_view english;
};

inline constexpr std::array kLanguages{LanguageName{"en", "English"}, LanguageName{"vi", "Vietnamese"}};

struct Term {
  // In the order of kLanguages; empty where a translation is missing.
  std::array<std::string, kLanguages.size()> texts;
  Place place;
};

using Terms = std::map<std::string, Term, std::less<>>;

// Every term of assets/Text. A fault costs only its own term or file, and goes into `findings`.
Terms ReadTerms(Findings& findings);

// The rule for check-content.
void CheckTerms(Findings& findings);
