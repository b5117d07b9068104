#include "game/vehicle/damage/damage.hpp"

namespace vex {

TORV_Damage::~TORV_Damage() = default;

}  // namespace vex
