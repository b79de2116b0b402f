#pragma once

#include <fmt/core.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The game's words in each language. Every file of assets/Text is a map of terms:
//   PLAY: {en: Play, vi: Chơi}
namespace Words {

// The current language's code: "en" or "vi". A run starts in English.
std::string Language();
// Both take a code or the language's English name ("vi", "Vietnamese"). An unknown one changes nothing.
bool HasLanguage(std::string_view language);
void SetLanguage(std::string_view language);

bool Has(std::string_view term);
// A missing term is logged once and shows as itself.
std::string Translate(std::string_view term);

// Puts the values in place of "{0}", "{1}"... Any other brace, and a number without a value, stays as it is.
std::string Fill(std::string_view pattern, std::span<const std::string> values);
// The number of the placeholder with which the text begins, and the placeholder's length.
std::optional<std::pair<size_t, size_t>> Placeholder(std::string_view text);

//   Words::Format(Words::Translate("STR_FLOOR"), floor)
template <class... Args>
std::string Format(std::string_view pattern, const Args&... values) {
  return Fill(pattern, std::vector<std::string>{fmt::format("{}", values)...});
}

}  // namespace Words
