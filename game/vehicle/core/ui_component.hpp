#pragma once

#include <memory>

#include "engine/core/behaviour.hpp"

namespace vex {

class TORV_Settings;

// The base of the package's UI pieces.
class TORV_UIComponent : public Behaviour {
 public:
  TORV_Settings& Settings();

  std::shared_ptr<TORV_Settings> settings;
};

}  // namespace vex
