#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class TORV_UI_RebindInput;

// Gives every listed rebinding row its default binding back.
class TORV_UI_ResetBindingsButton : public TORV_UIComponent {
 public:
  void OnClick();

  std::vector<Ref<TORV_UI_RebindInput>> rows;
};

}  // namespace vex
