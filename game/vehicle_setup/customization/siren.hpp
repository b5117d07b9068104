#pragma once

#include "game/vehicle/core/component.hpp"

namespace vex {

// Marks one siren the vehicle can show.
class TORV_Siren : public TORV_Component {};

}  // namespace vex
