/*
 * Defines the destructor of the wheel effects' component out of line.
 */
#include "game/vehicle/visuals/particles.hpp"

#include "game/vehicle/core/wheel_collider.hpp"

namespace vex {

TORV_Particles::~TORV_Particles() = default;

}  // namespace vex
