#include "game/race/car/car_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterCarTexts() {
  using namespace CarTexts;
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kTableMarkLabel, "{0} m: "},
      {kTableDecimals, "2"},
      {kTableUnit, " s\n"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
