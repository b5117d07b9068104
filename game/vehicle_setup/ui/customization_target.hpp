#pragma once

namespace vex {

class TORV_Customizer;

// The customizer of the scene manager's current vehicle, which the customization controls act
// on; none without a scene manager, a current vehicle or a customizer.
TORV_Customizer* TORV_CurrentCustomizer();

}  // namespace vex
