#pragma once

#include <string_view>

namespace vex {

enum class SystemLanguage {
  Unknown,
  English,
  German,
  French,
  Spanish,
  Italian,
  Portuguese,
  Dutch,
  Polish,
  Russian,
  Turkish,
  Arabic,
  Hindi,
  Indonesian,
  Japanese,
  Korean,
  ChineseSimplified,
  ChineseTraditional
};

// The language of a locale name such as "de_DE.UTF-8" or "pt-BR"; Unknown when not listed.
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace vex
