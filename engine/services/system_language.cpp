/*
 * Maps a locale name to a language by cutting out its leading language code, lowering it and
 * looking it up in a small table. Chinese is settled before the table, because its code alone does
 * not tell the two scripts apart.
 */
#include "engine/services/system_language.hpp"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace vex {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    // "pt-BR" is cut to "pt", and "C.UTF-8" to "c" once lowered.
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // The cast matters because tolower is undefined for negative values other than EOF.
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "zh") {
    // Searches the full name, since the region is no longer in code: "zh_TW.UTF-8" is traditional,
    // "zh-CN" simplified.
    const bool traditional = locale.find("TW") != std::string_view::npos ||
                             locale.find("HK") != std::string_view::npos ||
                             locale.find("Hant") != std::string_view::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 16> kCodes = {{
      {"en", SystemLanguage::English},
      {"de", SystemLanguage::German},
      {"fr", SystemLanguage::French},
      {"es", SystemLanguage::Spanish},
      {"it", SystemLanguage::Italian},
      {"pt", SystemLanguage::Portuguese},
      {"nl", SystemLanguage::Dutch},
      {"pl", SystemLanguage::Polish},
      {"ru", SystemLanguage::Russian},
      {"tr", SystemLanguage::Turkish},
      {"ar", SystemLanguage::Arabic},
      {"hi", SystemLanguage::Hindi},
      {"id", SystemLanguage::Indonesian},
      {"ja", SystemLanguage::Japanese},
      {"ko", SystemLanguage::Korean},
      {"c", SystemLanguage::English},  // the POSIX default locale
  }};
  for (const auto& [prefix, language] : kCodes) {
    // The whole code must match, so "deu" is not taken for "de".
    if (code == prefix) return language;
  }
  return SystemLanguage::Unknown;
}

}  // namespace vex
