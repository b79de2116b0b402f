/*
 * Translates between the system's language code, the SystemLanguage value and a country code, all
 * from one table. DeviceLanguage searches the table by language code, and ToCountryCode searches
 * it by language. Both fall back on Unknown, which has a row of its own, so a country code always
 * comes out.
 */
#include "services/country/system_language.h"

#include "engine/core/app.h"

namespace SystemLanguageExtensions {
namespace {

using enum SystemLanguage;

// One row for each language. The codes are a comma-separated list and may be empty; such a row is
// found by its language but never by the device's code.
struct Entry {
  SystemLanguage language;
  std::string_view country;
  // The ISO 639-1 codes by which a system may name the language.
  std::string_view codes;
};

// Several languages may share a country, as Catalan and Spanish do with "ES", so a country code
// cannot be turned back into one language. The two rows for Chinese scripts have no codes: a
// system that reports "zh" gets plain Chinese. The Unknown row must stay, because ToCountryCode
// falls back on it and would call itself without end if it were gone.
constexpr Entry COUTRY_CODES[] = {{Afrikaans, "ZA", "af"},
                                  {Arabic, "SA", "ar"},
                                  {Basque, "US", "eu"},
                                  {Belarusian, "BY", "be"},
                                  {Bulgarian, "BG", "bg"},
                                  {Catalan, "ES", "ca"},
                                  {Chinese, "CN", "zh"},
                                  {Czech, "CZ", "cs"},
                                  {Danish, "DK", "da"},
                                  {Dutch, "BE", "nl"},
                                  {English, "US", "en"},
                                  {Estonian, "EE", "et"},
                                  {Faroese, "FO", "fo"},
                                  {Finnish, "FI", "fi"},
                                  {French, "FR", "fr"},
                                  {German, "DE", "de"},
                                  {Greek, "GR", "el"},
                                  {Hebrew, "IL", "he"},
                                  {Icelandic, "IS", "is"},
                                  {Indonesian, "ID", "id"},
                                  {Italian, "IT", "it"},
                                  {Japanese, "JP", "ja"},
                                  {Korean, "KR", "ko"},
                                  {Latvian, "LV", "lv"},
                                  {Lithuanian, "LT", "lt"},
                                  {Norwegian, "NO", "no,nb,nn"},
                                  {Polish, "PL", "pl"},
                                  {Portuguese, "PT", "pt"},
                                  {Romanian, "RO", "ro"},
                                  {Russian, "RU", "ru"},
                                  {SerboCroatian, "SP", "sh,sr,hr,bs"},
                                  {Slovak, "SK", "sk"},
                                  {Slovenian, "SI", "sl"},
                                  {Spanish, "ES", "es"},
                                  {Swedish, "SE", "sv"},
                                  {Thai, "TH", "th"},
                                  {Turkish, "TR", "tr"},
                                  {Ukrainian, "UA", "uk"},
                                  {Vietnamese, "VN", "vi"},
                                  {ChineseSimplified, "CN", ""},
                                  {ChineseTraditional, "CN", ""},
                                  {Unknown, "US", ""},
                                  {Hungarian, "HU", "hu"}};

}  // namespace

SystemLanguage DeviceLanguage() {
  for (const Entry& entry : COUTRY_CODES) {
    // The loop works on its own copy of the view, and TakeListItem has to shorten that copy for
    // the loop to end. For "nb" the Norwegian list "no,nb,nn" matches at its second item.
    for (std::string_view codes = entry.codes; !codes.empty();) {
      if (TakeListItem(codes) == App::Options().systemLanguage) return entry.language;
    }
  }
  // A language outside the table ends up here, and ToCountryCode then gives "US" for it.
  return Unknown;
}

std::string ToCountryCode(SystemLanguage language) {
  const auto entry = std::ranges::find(COUTRY_CODES, language, &Entry::language);
  // The fallback goes one level deep, since the table has a row for Unknown.
  return entry != std::end(COUTRY_CODES) ? std::string(entry->country) : ToCountryCode(Unknown);
}

}  // namespace SystemLanguageExtensions
