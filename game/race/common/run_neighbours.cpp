/*
 * Holds one process-wide pointer per interface, null until something assigns it.
 */
#include "game/race/common/run_neighbours.hpp"

namespace vex {

RunSky*& RunSky::Hub() {
  static RunSky* hub = nullptr;
  return hub;
}

RunPanels*& RunPanels::Hub() {
  static RunPanels* hub = nullptr;
  return hub;
}

}  // namespace vex
