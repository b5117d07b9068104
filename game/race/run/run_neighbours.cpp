#include "game/race/run/run_neighbours.hpp"

namespace vex {

RunAds*& RunAds::Hub() {
  static RunAds* hub = nullptr;
  return hub;
}

RunSky*& RunSky::Hub() {
  static RunSky* hub = nullptr;
  return hub;
}

}  // namespace vex
