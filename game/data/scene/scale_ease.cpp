#include "game/data/scene/scale_ease.hpp"

#include "engine/core/text_table.hpp"
#include "game/data/data_texts.hpp"

namespace vex {

Ease ScaleEase::OfKind(int kind) {
  switch (kind) {
    case -1:
      return Named(Texts::Get(DataTexts::kEaseKindMinusOne));
    case 1:
      return Named(Texts::Get(DataTexts::kEaseKindOne));
    case 2:
      return Named(Texts::Get(DataTexts::kEaseKindTwo));
    default:
      return Named(Texts::Get(DataTexts::kEaseKindOther));
  }
}

Ease ScaleEase::Named(std::string_view name) {
  return Eases::FromName(name);
}

}  // namespace vex
