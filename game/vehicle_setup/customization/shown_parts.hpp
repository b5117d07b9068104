#pragma once

#include <cstddef>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// Showing and hiding the optional body parts of a vehicle (spoilers, sirens, decal slots), each
// list a range of Ref: a part is shown when its object is active. Missing entries are passed by.
class TORV_ShownParts {
 public:
  template <class Parts>
  static void ShowEach(const Parts& parts, bool shown) {
    for (const auto& part : parts) {
      if (part) part->GetGameObject().SetActive(shown);
    }
  }
  // Hides every part, then shows part `index` when the list has it.
  template <class Parts>
  static void ShowOnly(const Parts& parts, int index) {
    ShowEach(parts, false);
    if (auto* part = At(parts, index)) part->GetGameObject().SetActive(true);
  }
  // Part `index`, or none when the list has no such part.
  template <class Parts>
  static auto* At(const Parts& parts, int index) {
    using Part = std::remove_reference_t<decltype(*parts.begin()->Get())>;
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size())
      return static_cast<Part*>(nullptr);
    return parts[static_cast<std::size_t>(index)].Get();
  }
};

}  // namespace vex
