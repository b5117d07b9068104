#pragma once

namespace vex {

// Registers the 23 traffic car templates: a body with its box collider, the proximity boxes for
// each direction, the overtake zone and the visual body that leans into lane changes.
void RegisterTrafficTemplates();

}  // namespace vex
