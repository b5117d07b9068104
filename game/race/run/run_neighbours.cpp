/*
 * Holds the one shared RunSky pointer, null until assigned through Hub().
 */
#include "game/race/run/run_neighbours.hpp"

namespace vex {

RunSky*& RunSky::Hub() {
  static RunSky* hub = nullptr;
  return hub;
}

}  // namespace vex
