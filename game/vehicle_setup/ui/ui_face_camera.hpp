#pragma once

#include "game/vehicle/core/ui_component.hpp"

namespace vex {

// An element in the world that always faces the main camera (it takes the camera's rotation).
class TORV_UI_FaceCamera : public TORV_UIComponent {
 protected:
  void Update() override;
};

}  // namespace vex
