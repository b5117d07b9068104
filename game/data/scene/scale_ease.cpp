/*
 * Turns the scale animations' kind numbers and ease names into curves; an unlisted kind such as 0
 * gives swing.
 */
#include "game/data/scene/scale_ease.hpp"

namespace vex {

Ease ScaleEase::OfKind(int kind) {
  switch (kind) {
    case -1:
      return Eases::kSteady;
    case 1:
      return Eases::kPop;
    case 2:
      return Eases::kSettle;
    default:
      return Eases::kSwing;
  }
}

Ease ScaleEase::Named(std::string_view name) {
  return Eases::FromName(name);
}

}  // namespace vex
