#pragma once

#include <string>

#include "engine/core/enum.h"

ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
     Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Icelandic, Indonesian, Italian, Japanese, Korean,
     Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
     Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hungarian);

namespace SystemLanguageExtensions {

// The language of the player's system, or Unknown.
SystemLanguage DeviceLanguage();
// The two-letter code of a country that speaks it; "US" when there is none.
std::string ToCountryCode(SystemLanguage language);

}  // namespace SystemLanguageExtensions
